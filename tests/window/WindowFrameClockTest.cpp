/*
 * Checks the frame clock's two answers: how long the last frame took, and how long to wait for the
 * next. The fixture replaces real time with a number that tests advance by hand; the last test
 * runs on the clock's default time source.
 */
#include <gtest/gtest.h>

#include "sdl/WindowFrameClock.h"

namespace {

constexpr double kInterval = 1.0 / 60;

class WindowFrameClockTest : public testing::Test {
protected:
    double now = 100.0;
    // The lambda reads the member through this, so changing now moves the clock's time at once.
    engine::WindowFrameClock clock{[this] { return now; }};
};

TEST_F(WindowFrameClockTest, FirstFrameAndFrameAfterAStopLastOneInterval) {
    EXPECT_FLOAT_EQ(clock.beginFrame(kInterval, false), static_cast<float>(kInterval));
    now += 30.0;  // the animation was stopped in the background all this time
    // The true flag marks a frame after a stop, so the 30 second gap is not measured.
    EXPECT_FLOAT_EQ(clock.beginFrame(kInterval, true), static_cast<float>(kInterval));
    now += 0.02;
    EXPECT_NEAR(clock.beginFrame(kInterval, false), 0.02f, 1e-5f);
}

TEST_F(WindowFrameClockTest, DtIsTheMeasuredTimeClampedToASaneMaximum) {
    clock.beginFrame(kInterval, false);
    now += 0.025;
    EXPECT_NEAR(clock.beginFrame(kInterval, false), 0.025f, 1e-5f);
    now += 5.0;
    EXPECT_FLOAT_EQ(clock.beginFrame(kInterval, false), engine::WindowFrameClock::kMaxFrameTime);
}

TEST_F(WindowFrameClockTest, FramesAreDueOneIntervalApartWhateverTheRefreshRate) {
    clock.beginFrame(kInterval, false);
    now += 1.0 / 144;  // a fast monitor's vsync returns early
    EXPECT_NEAR(clock.secondsUntilNextFrame(), kInterval - 1.0 / 144, 1e-9);
}

TEST_F(WindowFrameClockTest, ALateFrameKeepsTheCadence) {
    const double start = now;
    clock.beginFrame(kInterval, false);
    now = start + kInterval + 0.004;
    clock.beginFrame(kInterval, false);
    // The second frame is 4 ms late, so the wait is about 12.7 ms, not a full 16.7.
    EXPECT_NEAR(clock.secondsUntilNextFrame(), start + 2 * kInterval - now, 1e-9);
}

TEST_F(WindowFrameClockTest, AFrameFarBehindStartsANewCadence) {
    clock.beginFrame(kInterval, false);
    now += 0.5;
    clock.beginFrame(kInterval, false);
    EXPECT_NEAR(clock.secondsUntilNextFrame(), kInterval, 1e-9);
}

TEST(WindowFrameClock, WaitingEndsWhenTheNextFrameIsDue) {
    engine::WindowFrameClock clock;
    clock.beginFrame(kInterval, false);
    clock.waitForNextFrame();
    EXPECT_LE(clock.secondsUntilNextFrame(), 0.0);
    // Allows the wait to overshoot by up to 5 ms.
    EXPECT_GT(clock.secondsUntilNextFrame(), -0.005);
}

}  // namespace
