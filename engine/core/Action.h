#pragma once
#include "core/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager steps every running
// action once per frame with the frame's dt; an action started during a frame is first
// stepped in the next frame. An action counts as running until the step that completes
// it has been applied, and is removed right after that step.
class Action : public Ref {
public:
    virtual void startWithTarget(Node* target) { target_ = target; }
    // What is due at the action's time zero. The manager runs it as the action starts,
    // so that a sequence's leading call falls in the frame its time line counts from, not
    // one step later; most actions have nothing due before their first step.
    virtual void runDueAtStart() {}
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    virtual void stop() { target_ = nullptr; }

protected:
    Node* target_ = nullptr;  // not retained: the manager drops actions of removed nodes
};

// An action with a duration. step() adds dt and applies update(elapsed / duration,
// clamped to 1); done once elapsed >= duration. A zero duration completes at its first
// step.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    virtual void update(float /*progress*/) {}
    // Time beyond the end, after the completing step (Sequence passes it on).
    float getOvershoot() const;

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration) {}
    float duration_;
    float elapsed_ = 0;
    bool firstStep_ = true;
};

}  // namespace engine
