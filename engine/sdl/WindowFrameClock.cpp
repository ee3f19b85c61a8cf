/*
 * Measures the time between frame starts and keeps the due time of the next frame, which
 * beginFrame sets and waitForNextFrame then waits for.
 */
#include "sdl/WindowFrameClock.h"

#include <SDL_timer.h>

#include <algorithm>

namespace engine {

namespace {

// SDL_Delay may oversleep by about a millisecond; the rest of the wait is spun.
constexpr double kSpinSeconds = 0.0015;

double performanceSeconds() {
    static const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
}

}  // namespace

WindowFrameClock::WindowFrameClock(Now now) : now_(std::move(now)) {}

WindowFrameClock::WindowFrameClock() : WindowFrameClock(performanceSeconds) {}

float WindowFrameClock::beginFrame(double interval, bool reset) {
    const double now = now_();
    const bool fresh = reset || !started_;
    const double measured = fresh ? interval : now - lastStart_;
    started_ = true;
    lastStart_ = now;
    // With an interval of 0.02 and a frame due at 1.00, a start at 1.01 keeps the cadence and the
    // next is due at 1.02. A start at 1.03 is past 1.02, so the next is due at 1.05.
    const bool fellBehind = nextDue_ + interval < now;
    nextDue_ = (fresh || fellBehind) ? now + interval : nextDue_ + interval;
    return std::clamp(static_cast<float>(measured), 0.0f, kMaxFrameTime);
}

void WindowFrameClock::waitForNextFrame() const {
    const double remaining = secondsUntilNextFrame();
    if (remaining > kSpinSeconds) {
        // The cast drops the fraction, which errs towards waking early: 10 ms remaining sleeps for
        // 8 ms.
        SDL_Delay(static_cast<Uint32>((remaining - kSpinSeconds) * 1000.0));
    }
    while (secondsUntilNextFrame() > 0) {
    }
}

}  // namespace engine
