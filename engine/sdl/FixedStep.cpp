/*
 * Keeps a balance of unpaid seconds and pays it out in whole steps.
 */
#include "sdl/FixedStep.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kSnapFraction = 0.25;

}  // namespace

int FixedStep::stepsDue(double elapsed, double interval, bool reset) {
    if (interval <= 0) {
        return 0;
    }
    owed_ = reset ? interval : owed_ + std::max(elapsed, 0.0);
    const double snap = interval * kSnapFraction;
    // The balance may go negative: interval 16 and owed 13 give floor(17 / 16) = 1, leaving -3 for
    // later frames.
    const double due = std::floor((owed_ + snap) / interval);
    if (due > kMaxStepsPerFrame) {
        owed_ = 0;
        return kMaxStepsPerFrame;
    }
    owed_ -= due * interval;
    return static_cast<int>(due);
}

}  // namespace engine
