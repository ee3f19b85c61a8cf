#pragma once

namespace engine {

// Turns the time measured between displayed frames into a whole number of game steps of
// exactly one animation interval each, so that the game runs the same on a 60, 120 or
// 144 Hz display as in the headless runner: a fast display shows some frames with no
// step, a late frame catches up with several. Time left over is carried to the next frame.
// A frame that comes within a quarter interval of a step boundary is counted as on it, so
// the small jitter of a 60 Hz display gives one step every frame rather than none and two.
// After a stall at most kMaxStepsPerFrame steps run and the rest of the stall is dropped,
// as the measured frame time was clamped before: a dragged window or a debugger does not
// throw the game forward.
class FixedStep {
public:
    static constexpr int kMaxStepsPerFrame = 6;  // 0.1 s at 60 steps a second

    // `elapsed`: seconds since the previous displayed frame. After a reset (the animation
    // was stopped and started again) the frame is due exactly one step.
    int stepsDue(double elapsed, double interval, bool reset);

private:
    double owed_ = 0;
};

}  // namespace engine
