#include "Effects.h"

#include <cmath>
#include <numbers>

namespace effects {

using namespace synth;

// The ball brushes the cords on its way down: a bright swoosh that darkens, with the
// flutter of the cords on top.
Samples makeNetSwish()
{
    constexpr float kDuration = 0.65f;
    Samples out(sampleCount(kDuration));
    Noise noise(0x5E75u);
    const auto swoosh = [](float t) { return attackDecay(t, 0.05f, 0.14f); };
    addNoiseBand(out, noise,
                 {.start = 0.0f,
                  .duration = kDuration,
                  .q = 0.9f,
                  .centreHz = [](float t) { return lerp(5200.0f, 2800.0f, std::fmin(t / 0.4f, 1.0f)); },
                  .envelope = swoosh,
                  .gain = 1.0f});
    addNoiseBand(out, noise,
                 {.start = 0.0f,
                  .duration = kDuration,
                  .q = 1.4f,
                  .centreHz = [](float) { return 8000.0f; },
                  .envelope =
                      [swoosh](float t) {
                          const float flutter = std::sin(2.0f * std::numbers::pi_v<float> *
                                                         (37.0f * t + 0.2f * std::sin(2.0f * std::numbers::pi_v<float> * 9.0f * t)));
                          return swoosh(t) * (0.55f + 0.45f * flutter);
                      },
                  .gain = 0.5f});
    return out;
}

} // namespace effects
