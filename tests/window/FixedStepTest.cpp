/*
 * Checks how FixedStep turns the time between drawn frames into a whole number of game steps. Each
 * test starts a fresh object with a reset call (third argument true), then feeds it elapsed
 * seconds and compares the steps returned. Time too short for a step is carried inside the object,
 * so the order of calls matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sdl/FixedStep.h"

namespace {

using engine::FixedStep;

// The game's interval: 1/60 s in single precision, widened.
constexpr double kInterval = static_cast<double>(1.0f / 60.0f);

struct Display {
    const char* name;
    double hertz;
    double jitter;  // seconds, alternately early and late
};

class FixedStepRates : public testing::TestWithParam<Display> {};

// Ten seconds of frames of any display rate run the same six hundred steps, within the
// one step a frame boundary may leave owed.
TEST_P(FixedStepRates, TenSecondsAreSixHundredStepsWhateverTheDisplay) {
    const Display display = GetParam();
    FixedStep fixedStep;
    const int frames = static_cast<int>(std::lround(10.0 * display.hertz));
    int steps = fixedStep.stepsDue(0, kInterval, true);
    for (int i = 1; i < frames; ++i) {
        // Odd frames run long and even ones short, so the errors cancel in pairs: at60jittery
        // alternates about 18.7 ms and 14.7 ms.
        const double wobble = (i % 2 ? 1 : -1) * display.jitter;
        const int due = fixedStep.stepsDue(1.0 / display.hertz + wobble, kInterval, false);
        EXPECT_GE(due, 0);
        // At 30 Hz a frame spans two intervals, and a step still owed can make it three; the
        // faster displays never need more than one.
        EXPECT_LE(due, display.hertz < 60 ? 3 : 1) << "frame " << i;
        steps += due;
    }
    EXPECT_NEAR(steps, 600, 1);
}

INSTANTIATE_TEST_SUITE_P(Displays, FixedStepRates,
                         testing::Values(Display{"at60", 60, 0}, Display{"at60jittery", 60, 0.002},
                                         Display{"at120", 120, 0}, Display{"at144", 144, 0},
                                         Display{"at144jittery", 144, 0.0005}, Display{"at30", 30, 0}),
                         [](const testing::TestParamInfo<Display>& info) { return info.param.name; });

TEST(FixedStep, AtTheGamesOwnRateEveryFrameIsOneStep) {
    FixedStep fixedStep;
    std::vector<int> due;
    for (int i = 0; i < 5; ++i)
        due.push_back(fixedStep.stepsDue(kInterval, kInterval, i == 0));
    EXPECT_EQ(due, (std::vector<int>{1, 1, 1, 1, 1}));
}

TEST(FixedStep, ALateFrameCatchesUpAndAStallIsCapped) {
    FixedStep fixedStep;
    fixedStep.stepsDue(0, kInterval, true);
    EXPECT_EQ(fixedStep.stepsDue(3 * kInterval, kInterval, false), 3);
    // 30 seconds is about 1800 intervals, so the cap decides the result.
    EXPECT_EQ(fixedStep.stepsDue(30.0, kInterval, false), FixedStep::kMaxStepsPerFrame);
    // The rest of the stall is dropped, not paid off over the next frames.
    EXPECT_EQ(fixedStep.stepsDue(kInterval, kInterval, false), 1);
}

TEST(FixedStep, AResetOwesExactlyOneStep) {
    FixedStep fixedStep;
    fixedStep.stepsDue(0, kInterval, true);
    fixedStep.stepsDue(0.4 * kInterval, kInterval, false);
    // With the reset flag set, the 100 seconds passed in do not count.
    EXPECT_EQ(fixedStep.stepsDue(100.0, kInterval, true), 1);
    EXPECT_EQ(fixedStep.stepsDue(0.4 * kInterval, kInterval, false), 0);
}

TEST(FixedStep, NegativeOrNoTimeRunsNothing) {
    FixedStep fixedStep;
    fixedStep.stepsDue(0, kInterval, true);
    EXPECT_EQ(fixedStep.stepsDue(-1.0, kInterval, false), 0);
    EXPECT_EQ(fixedStep.stepsDue(0.0, kInterval, false), 0);
    // An interval of zero has to yield no steps even though time has passed.
    EXPECT_EQ(fixedStep.stepsDue(kInterval, 0.0, false), 0);
}

}  // namespace
