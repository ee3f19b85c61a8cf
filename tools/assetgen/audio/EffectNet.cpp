#include "Effects.h"

#include <cmath>
#include <numbers>

namespace effects {

using namespace synth;

namespace {

constexpr float kDuration = 0.65f;
// The ball takes this long to fall through the net.
constexpr float kPassSeconds = 0.17f;

// The ball drags the cords with it: the swish starts bright where it meets the top of the
// net and darkens as the cords slow it and let go.
float sweepHz(float t) { return 3000.0f + 7000.0f * std::exp(-t / 0.07f); }

float swishLevel(float t) { return attackDecay(t, 0.012f, 0.09f); }

// Each cord the ball brushes snaps back: a short bright tick, some 10 ms apart.
void addCordSnaps(Samples& out, Noise& noise) {
    for (float t = 0.004f; t < kPassSeconds; t += noise.uniform(0.006f, 0.014f)) {
        const float hz = sweepHz(t) * noise.uniform(0.9f, 1.3f);
        addNoiseBand(out, noise,
                     {.start = t,
                      .duration = 0.012f,
                      .q = 2.5f,
                      .centreHz = [hz](float) { return hz; },
                      .envelope = [](float u) { return attackDecay(u, 0.0003f, 0.0018f); },
                      .gain = 1.6f * swishLevel(t) * noise.uniform(0.6f, 1.0f)});
    }
}

}  // namespace

// A swish through the strings: a fast noise sweep from bright to dark with the flutter of the
// cords on it, then the net swinging out and settling.
Samples makeNetSwish() {
    Samples out(sampleCount(kDuration));
    Noise noise(0x5E75u);
    addNoiseBand(
        out, noise,
        {.start = 0.0f, .duration = kDuration, .q = 1.1f, .centreHz = sweepHz, .envelope = swishLevel, .gain = 1.0f});
    addCordSnaps(out, noise);
    addNoiseBand(out, noise,
                 {.start = 0.1f,
                  .duration = kDuration - 0.1f,
                  .q = 1.2f,
                  .centreHz = [](float) { return 3600.0f; },
                  .envelope =
                      [](float t) {
                          const float swing = 0.6f + 0.4f * std::cos(2.0f * std::numbers::pi_v<float> * 7.0f * t);
                          return 0.22f * swing * attackDecay(t, 0.05f, 0.14f);
                      },
                  .gain = 1.0f});
    return out;
}

}  // namespace effects
