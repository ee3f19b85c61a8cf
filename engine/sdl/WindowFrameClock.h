#pragma once
#include <functional>

namespace engine {

// The window's frame timing: each frame's dt is the time measured since the previous
// frame began, clamped so that a stall (a dragged window, a debugger) does not throw
// the game forward; after a reset (the animation was stopped) the first dt is one
// interval. Frames are due one interval apart whatever the monitor's refresh rate; a
// loop that has fallen more than a frame behind starts a new cadence rather than racing.
class WindowFrameClock {
public:
    static constexpr float kMaxFrameTime = 0.1f;
    using Now = std::function<double()>;  // seconds, monotonic

    explicit WindowFrameClock(Now now);
    WindowFrameClock();  // SDL's performance counter

    float beginFrame(double interval, bool reset);
    double secondsUntilNextFrame() const { return nextDue_ - now_(); }
    // Sleeps (and spins for the last millisecond) until the next frame is due.
    void waitForNextFrame() const;

private:
    Now now_;
    bool started_ = false;
    double lastStart_ = 0;
    double nextDue_ = 0;
};

}  // namespace engine
