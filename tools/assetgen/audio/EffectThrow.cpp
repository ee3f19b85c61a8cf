#include "Effects.h"

#include <cmath>

namespace effects {

using namespace synth;

// The arm cuts the air: the swoosh brightens as the hand speeds up and dulls as it stops.
Samples makeThrowWhoosh()
{
    constexpr float kDuration = 0.5f;
    Samples out(sampleCount(kDuration));
    Noise noise(0x7E20u);
    const auto speed = [](float t) { return hump(std::pow(t / kDuration, 0.8f)); };
    addNoiseBand(out, noise,
                 {.start = 0.0f,
                  .duration = kDuration,
                  .q = 1.3f,
                  .centreHz = [speed](float t) { return 550.0f + 1500.0f * speed(t); },
                  .envelope = speed,
                  .gain = 1.0f});
    addNoiseBand(out, noise,
                 {.start = 0.0f,
                  .duration = kDuration,
                  .q = 1.8f,
                  .centreHz = [speed](float t) { return 1100.0f + 3000.0f * speed(t); },
                  .envelope = [speed](float t) { return speed(t) * speed(t); },
                  .gain = 0.35f});
    return out;
}

} // namespace effects
