/*
 * Runs each live timer from update(): time is added up per timer, and the callback gets the whole
 * sum once the interval is reached. While update() walks timers_, schedule() and the unschedule
 * functions neither grow nor shrink that list: new timers wait in added_ and removed ones are only
 * marked dead, so the reference to the running timer stays valid. Afterwards update() sweeps out
 * the dead and appends the waiting.
 */
#include "core/Scheduler.h"

#include <algorithm>

#include "core/CallbackScope.h"
#include "core/Ref.h"
#include "core/TimeTolerance.h"

namespace engine {

void Scheduler::schedule(Ref* target, const std::string& key, float interval, std::function<void(float)> callback) {
    if (!target || !callback) {
        return;
    }
    // Scheduling again only changes the interval: the timer keeps its place and its time,
    // and a callback that schedules itself again is not replaced while it runs.
    for (std::vector<Timer>* list : {&timers_, &added_}) {
        for (Timer& t : *list) {
            // A timer unscheduled earlier in the same update is dead but still listed; skipping it
            // gives the target a fresh timer.
            if (t.alive && t.target == target && t.key == key) {
                t.interval = interval;
                return;
            }
        }
    }
    (updating_ ? added_ : timers_).push_back({target, key, interval, 0.0f, std::move(callback), true});
}

void Scheduler::unschedule(Ref* target, const std::string& key) {
    auto matches = [&](const Timer& t) { return t.target == target && t.key == key; };
    for (Timer& t : timers_) {
        t.alive = t.alive && !matches(t);
    }
    std::erase_if(added_, matches);
    if (!updating_) {
        std::erase_if(timers_, [](const Timer& t) { return !t.alive; });
    }
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    for (Timer& t : timers_) {
        t.alive = t.alive && t.target != target;
    }
    std::erase_if(added_, [target](const Timer& t) { return t.target == target; });
    if (!updating_) {
        std::erase_if(timers_, [](const Timer& t) { return !t.alive; });
    }
}

void Scheduler::update(float dt) {
    updating_ = true;
    {
        CallbackScope scope;
        for (std::size_t i = 0; i < timers_.size(); ++i) {
            Timer& timer = timers_[i];
            if (!timer.alive) {
                continue;
            }
            timer.elapsed += dt;
            if (!timeReached(timer.elapsed, timer.interval)) {
                continue;
            }
            const float elapsed = timer.elapsed;
            // No remainder is carried over: interval 0.5 with steps of 0.3 fires with 0.6 and
            // starts again at 0.
            timer.elapsed = 0;
            Ref* target = timer.target;
            // The callback may drop the last other reference to its target.
            target->retain();
            timer.callback(elapsed);
            target->release();
        }
    }
    updating_ = false;
    std::erase_if(timers_, [](const Timer& t) { return !t.alive; });
    for (Timer& t : added_) {
        timers_.push_back(std::move(t));
    }
    added_.clear();
}

std::size_t Scheduler::size() const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.alive; }) + added_.size());
}

}  // namespace engine
