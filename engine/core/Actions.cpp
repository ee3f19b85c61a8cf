/*
 * Actions that record the node's state when started and compute each step from it, plus a delay
 * and a one-time call.
 */
#include "core/Actions.h"

#include "core/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, Vec2 target) { return autoreleased(new MoveTo(duration, target)); }

// The start is read here and not in create(), so a restarted move sets out from where the node
// then is.
void MoveTo::startWithTarget(Node* node) {
    FiniteTimeAction::startWithTarget(node);
    from_ = node ? node->getPosition() : Vec2{};
}

void MoveTo::update(float progress) {
    if (target_) {
        target_->setPosition(from_ + (to_ - from_) * progress);
    }
}

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) { return autoreleased(new FadeTo(duration, opacity)); }

void FadeTo::startWithTarget(Node* node) {
    FiniteTimeAction::startWithTarget(node);
    from_ = node ? node->getOpacity() : 0;
}

void FadeTo::update(float progress) {
    if (target_) {
        // Computed in float because the difference may be negative; the cast drops the fraction.
        // From 255 to 0 at progress 0.5 gives 127.5, set as 127.
        const float opacity = float(from_) + (float(to_) - float(from_)) * progress;
        target_->setOpacity(static_cast<std::uint8_t>(opacity));
    }
}

DelayTime* DelayTime::create(float duration) { return autoreleased(new DelayTime(duration)); }

CallFunc* CallFunc::create(std::function<void()> func) { return autoreleased(new CallFunc(std::move(func))); }

void CallFunc::startWithTarget(Node* node) {
    FiniteTimeAction::startWithTarget(node);
    called_ = false;
}

void CallFunc::update(float /*progress*/) {
    if (!called_) {
        // Set before the call, so that an update from within the function can't run it again.
        called_ = true;
        if (func_) {
            func_();
        }
    }
}

}  // namespace engine
