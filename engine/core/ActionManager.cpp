#include "core/ActionManager.h"

#include <algorithm>

#include "core/Action.h"
#include "core/CallbackScope.h"
#include "core/Node.h"

namespace engine {

namespace {

// Stops and drops the manager's reference of a live entry; the entry stays in its list
// (marked dead) until no loop walks the list.
template <class Entry>
void retire(Entry& entry) {
    if (!entry.alive) {
        return;
    }
    entry.alive = false;
    entry.action->stop();
    entry.action->release();
}

template <class Entry, class Predicate>
void retireWhere(std::vector<Entry>& entries, Predicate matches) {
    for (Entry& entry : entries) {
        if (entry.alive && matches(entry)) {
            retire(entry);
        }
    }
}

}  // namespace

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) {
        return;
    }
    action->retain();
    action->startWithTarget(target);
    // Added while stepping: first stepped in the next update.
    (updating_ ? added_ : entries_).push_back({action, target, true, true});
    // Listed first, so that a call due at once may stop it like any running action.
    CallbackScope scope;
    action->retain();
    target->retain();
    action->runDueAtStart();
    target->release();
    action->release();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto ofTarget = [target](const Entry& e) { return e.target == target; };
    retireWhere(entries_, ofTarget);
    retireWhere(added_, ofTarget);
    if (!updating_) {
        std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
    }
}

int ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    auto count = [target](const std::vector<Entry>& list) {
        return std::count_if(list.begin(), list.end(),
                             [target](const Entry& e) { return e.alive && e.target == target; });
    };
    return static_cast<int>(count(entries_) + count(added_));
}

void ActionManager::update(float dt, bool paused) {
    updating_ = true;
    {
        CallbackScope scope;
        // Index loop over a list that does not grow meanwhile (additions go to added_).
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (!entries_[i].alive || (paused && !entries_[i].target->actionsRunWhilePaused())) {
                continue;
            }
            Action* action = entries_[i].action;
            Node* target = entries_[i].target;
            // Both survive their own callbacks even if those remove them.
            action->retain();
            target->retain();
            action->step(dt);
            if (entries_[i].alive && action->isDone()) {
                retire(entries_[i]);
            }
            target->release();
            action->release();
        }
    }
    updating_ = false;
    std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
    for (const Entry& e : added_) {
        if (e.alive) {
            entries_.push_back(e);
        }
    }
    added_.clear();
}

std::size_t ActionManager::size() const {
    auto alive = [](const Entry& e) { return e.alive; };
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), alive) +
                                    std::count_if(added_.begin(), added_.end(), alive));
}

}  // namespace engine
