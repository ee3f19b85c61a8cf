/*
 * Plays a list of sprite frames over time. An Animation holds a reference to each of its frames,
 * and an Animate holds one to its Animation, so the frames live as long as the action. On each
 * update the elapsed time selects a frame, and the sprite is touched only when that choice
 * changes.
 */
#include <algorithm>

#include "core/Actions.h"
#include "core/Sprite.h"
#include "core/TimeTolerance.h"

namespace engine {

Animation* Animation::create(std::span<SpriteFrame* const> frames, float delayPerUnit, unsigned loops) {
    Animation* animation = new Animation();
    animation->frames_.reserve(frames.size());
    for (SpriteFrame* frame : frames) {
        // Null frames are dropped here, so they take up no time in the duration either.
        if (frame) {
            frame->retain();
            animation->frames_.push_back(frame);
        }
    }
    animation->delay_ = delayPerUnit;
    animation->loops_ = loops;
    return autoreleased(animation);
}

Animation::~Animation() {
    for (SpriteFrame* frame : frames_) {
        frame->release();
    }
}

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        return nullptr;
    }
    return autoreleased(new Animate(animation));
}

Animate::Animate(Animation* a) :
    FiniteTimeAction(a->getDelayPerUnit() * float(a->getFrames().size()) * float(a->getLoops())), animation_(a) {
    animation_->retain();
}

Animate::~Animate() { animation_->release(); }

void Animate::startWithTarget(Node* node) {
    FiniteTimeAction::startWithTarget(node);
    // Forgets the last run, so that a repeated action sets its first frame again.
    shownIndex_ = -1;
}

void Animate::update(float progress) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const std::span<SpriteFrame* const> frames = animation_->getFrames();
    const std::size_t shownCount = frames.size() * animation_->getLoops();
    if (!sprite || shownCount == 0) {
        return;
    }
    // Frame k (1-based, counted over all loops) is due from (k - 1) * delay.
    std::size_t index = shownCount - 1;
    // With 3 frames, 0.1 s each, and 2 loops, 0.35 s gives index 3, the first frame of the second
    // loop. The tolerance keeps rounding from showing a frame one step late.
    if (progress < 1.0f) {
        const float due = (elapsed_ + kTimeTolerance) / animation_->getDelayPerUnit();
        index = std::min(index, static_cast<std::size_t>(std::max(0.0f, due)));
    }
    if (static_cast<int>(index) != shownIndex_) {
        shownIndex_ = static_cast<int>(index);
        sprite->setSpriteFrame(frames[index % frames.size()]);
        if (index + 1 < shownCount) {
            sprite->prepareFrame(frames[(index + 1) % frames.size()]);
        }
    }
}

}  // namespace engine
