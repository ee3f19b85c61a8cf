#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>

#include "core/Action.h"
#include "core/Math.h"
#include "core/SmallObjectPool.h"

namespace engine {

class SpriteFrame;

class MoveTo : public FiniteTimeAction {
public:
    static MoveTo* create(float duration, Vec2 target);
    void startWithTarget(Node* node) override;
    void update(float progress) override;

private:
    MoveTo(float d, Vec2 to) : FiniteTimeAction(d), to_(to) {}
    Vec2 from_, to_;
};

class FadeTo : public FiniteTimeAction {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    void startWithTarget(Node* node) override;
    void update(float progress) override;

protected:
    FadeTo(float d, std::uint8_t to) : FiniteTimeAction(d), to_(to) {}
    std::uint8_t from_ = 0, to_;
};

struct FadeIn {
    static FadeTo* create(float duration) { return FadeTo::create(duration, 255); }
};
struct FadeOut {
    static FadeTo* create(float duration) { return FadeTo::create(duration, 0); }
};

class DelayTime : public FiniteTimeAction {
public:
    static DelayTime* create(float duration);

private:
    explicit DelayTime(float d) : FiniteTimeAction(d) {}
};

// Runs its function once, at its first step.
class CallFunc : public FiniteTimeAction {
public:
    static CallFunc* create(std::function<void()> func);
    void startWithTarget(Node* node) override;  // a repeated call runs again each round
    void update(float progress) override;

private:
    explicit CallFunc(std::function<void()> f) : FiniteTimeAction(0), func_(std::move(f)) {}
    std::function<void()> func_;
    bool called_ = false;
};

// Runs its actions one after another. Time left over when one ends goes to the next in
// the same step, so a call after a 1 s move runs in the frame in which the move ends.
// Instant actions at its head run as it starts: a call, 0.1 s, a call sound 6 frames
// apart at 60 Hz, the first in the frame the sequence was started in.
class Sequence : public FiniteTimeAction {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    ~Sequence() override;
    void startWithTarget(Node* node) override;
    void runDueAtStart() override;
    void step(float dt) override;
    bool isDone() const override;
    void stop() override;

private:
    explicit Sequence(PooledVector<FiniteTimeAction*> actions);
    PooledVector<FiniteTimeAction*> actions_;
    std::size_t current_ = 0;
};

// Repeats its action without end, carrying the overshoot into the next round.
class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    ~RepeatForever() override;
    void startWithTarget(Node* node) override;
    void runDueAtStart() override { inner_->runDueAtStart(); }
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;

private:
    explicit RepeatForever(FiniteTimeAction* a) : inner_(a) {}
    FiniteTimeAction* inner_;
};

// Frames shown one after another, `delayPerUnit` seconds each, `loops` times.
class Animation : public Ref {
public:
    static Animation* create(std::span<SpriteFrame* const> frames, float delayPerUnit, unsigned loops = 1);
    ~Animation() override;
    std::span<SpriteFrame* const> getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delay_; }
    unsigned getLoops() const { return loops_; }

private:
    Animation() = default;
    PooledVector<SpriteFrame*> frames_;
    float delay_ = 0;
    unsigned loops_ = 1;
};

// Shows frame k (1-based) of each loop from (k-1) * delay; leaves the last frame shown.
class Animate : public FiniteTimeAction {
public:
    static Animate* create(Animation* animation);
    ~Animate() override;
    void startWithTarget(Node* node) override;
    void update(float progress) override;

private:
    explicit Animate(Animation* a);
    Animation* animation_;
    int shownIndex_ = -1;
};

}  // namespace engine
