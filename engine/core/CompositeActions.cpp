/*
 * Actions made of other actions: one plays its children in turn, the other restarts a single child
 * until it is stopped. Both hold a reference on their children and drive them alike:
 * startWithTarget(), step() until isDone(), then getOvershoot() for the time left over. That rest
 * is passed to what plays next, so a long frame does not lengthen the whole. Both look at target_
 * after stepping a child, because a callback in it may have stopped them.
 */
#include "core/Actions.h"
#include "core/Log.h"
#include "core/TimeTolerance.h"

namespace engine {

namespace {

float totalDuration(const PooledVector<FiniteTimeAction*>& actions) {
    float total = 0;
    for (const FiniteTimeAction* action : actions) {
        total += action->getDuration();
    }
    return total;
}

}  // namespace

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    PooledVector<FiniteTimeAction*> present;
    present.reserve(actions.size());
    for (FiniteTimeAction* action : actions) {
        if (action) {
            present.push_back(action);
        } else {
            log("Sequence: a null action was left out");
        }
    }
    return autoreleased(new Sequence(std::move(present)));
}

// The base is initialised before actions_, so the durations are summed before the vector is moved
// from.
Sequence::Sequence(PooledVector<FiniteTimeAction*> actions) :
    FiniteTimeAction(totalDuration(actions)), actions_(std::move(actions)) {
    for (FiniteTimeAction* action : actions_) {
        action->retain();
    }
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : actions_) {
        action->release();
    }
}

void Sequence::startWithTarget(Node* node) {
    FiniteTimeAction::startWithTarget(node);
    current_ = 0;
    if (!actions_.empty()) {
        actions_.front()->startWithTarget(node);
    }
}

// step(0) also runs the instant children that directly follow the first, and halts at one that is
// not done.
void Sequence::runDueAtStart() {
    if (!actions_.empty() && actions_.front()->getDuration() <= 0) {
        step(0);
    }
}

void Sequence::step(float dt) {
    firstStep_ = false;
    elapsed_ += dt;
    float remaining = dt;
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_];
        action->step(remaining);
        // A null target means a callback stopped this sequence.
        if (!target_ || !action->isDone()) {
            return;
        }
        // With children of 0.5 and 1.0 and a dt of 0.7, the first leaves 0.2 and the second starts
        // and steps 0.2 in this same call.
        remaining = action->getOvershoot();
        if (++current_ < actions_.size()) {
            actions_[current_]->startWithTarget(target_);
        }
    }
    // What the last action left over is this sequence's overshoot.
    elapsed_ = duration_ + remaining;
}

// An empty sequence has current_ at its end from the start; firstStep_ keeps it from being done
// before it is stepped.
bool Sequence::isDone() const { return !firstStep_ && current_ >= actions_.size(); }

void Sequence::stop() {
    if (target_ && current_ < actions_.size()) {
        actions_[current_]->stop();
    }
    FiniteTimeAction::stop();
}

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!action) {
        log("RepeatForever: no action to repeat");
        return nullptr;
    }
    // This is the reference that the destructor gives back.
    action->retain();
    return autoreleased(new RepeatForever(action));
}

RepeatForever::~RepeatForever() { inner_->release(); }

void RepeatForever::startWithTarget(Node* node) {
    Action::startWithTarget(node);
    inner_->startWithTarget(node);
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    while (target_ && inner_->isDone()) {
        // Read before the restart, which sets the child up for a new round.
        const float overshoot = inner_->getOvershoot();
        inner_->startWithTarget(target_);
        // A round of no length would repeat without end within one step.
        if (inner_->getDuration() <= kTimeTolerance) {
            return;
        }
        // A dt of 0.25 on a round of 0.1 steps the child by 0.25, 0.15 and 0.05.
        inner_->step(overshoot);
    }
}

void RepeatForever::stop() {
    if (target_) {
        inner_->stop();
    }
    Action::stop();
}

}  // namespace engine
