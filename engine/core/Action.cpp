/*
 * Keeps the elapsed time of an action and turns it into the progress given to update().
 */
#include "core/Action.h"

#include <algorithm>

#include "core/TimeTolerance.h"

namespace engine {

void FiniteTimeAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    firstStep_ = true;
}

void FiniteTimeAction::step(float dt) {
    firstStep_ = false;
    elapsed_ += dt;
    // isDone is asked first, so a zero duration gets 1 without a division by zero; firstStep_ must
    // be cleared before that.
    update(isDone() ? 1.0f : std::clamp(elapsed_ / duration_, 0.0f, 1.0f));
}

bool FiniteTimeAction::isDone() const { return !firstStep_ && timeReached(elapsed_, duration_); }

float FiniteTimeAction::getOvershoot() const { return std::max(0.0f, elapsed_ - duration_); }

}  // namespace engine
