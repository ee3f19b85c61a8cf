#include "Effects.h"

#include <cmath>

namespace effects {

using namespace synth;

namespace {

constexpr float kDuration = 0.34f;
// The arm is fastest a little after the middle, just before the ball leaves the hand.
constexpr float kFastest = 0.19f;

float armSpeed(float t) {
    const float u = t < kFastest ? 0.5f * t / kFastest : 0.5f + 0.5f * (t - kFastest) / (kDuration - kFastest);
    return hump(u);
}

// The sleeve and shirt rub and flap as the arm swings: short crackles of cloth, more of them
// and louder the faster the arm goes.
void addCloth(Samples& out, Noise& noise) {
    for (float t = 0.03f; t < kDuration - 0.05f; t += noise.uniform(0.008f, 0.022f)) {
        const float speed = armSpeed(t);
        const float hz = noise.uniform(2200.0f, 4800.0f);
        const float length = noise.uniform(0.006f, 0.018f);
        addNoiseBand(out, noise,
                     {.start = t,
                      .duration = length,
                      .q = 1.4f,
                      .centreHz = [hz](float) { return hz; },
                      .envelope = [length](float u) { return hump(u / length); },
                      .gain = 0.35f * speed * speed * noise.uniform(0.4f, 1.0f)});
    }
}

}  // namespace

// A short whoosh of the arm through the air, its pitch rising and falling with the arm's
// speed, with the cloth of the sleeve on it.
Samples makeThrowWhoosh() {
    Samples out(sampleCount(kDuration));
    Noise noise(0x7E20u);
    addNoiseBand(out, noise,
                 {.start = 0.0f,
                  .duration = kDuration,
                  .q = 1.1f,
                  .centreHz = [](float t) { return 500.0f + 1700.0f * armSpeed(t); },
                  .envelope = armSpeed,
                  .gain = 1.0f});
    addNoiseBand(out, noise,
                 {.start = 0.0f,
                  .duration = kDuration,
                  .q = 1.6f,
                  .centreHz = [](float t) { return 1200.0f + 2600.0f * armSpeed(t); },
                  .envelope = [](float t) { return armSpeed(t) * armSpeed(t); },
                  .gain = 0.35f});
    addCloth(out, noise);
    return out;
}

}  // namespace effects
