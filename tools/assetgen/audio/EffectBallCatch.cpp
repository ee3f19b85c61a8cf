#include "Effects.h"

namespace effects {

using namespace synth;

namespace {

// One palm meeting the leather: skin on pebbled leather cracks across a wide band; the
// flesh of the hand behind it thuds around 1 kHz.
void addPalm(Samples& out, Noise& noise, float start, float loudness) {
    addNoiseBand(out, noise,
                 {.start = start,
                  .duration = 0.03f,
                  .q = 0.6f,
                  .centreHz = [](float) { return 2600.0f; },
                  .envelope = [](float t) { return attackDecay(t, 0.0003f, 0.0035f); },
                  .gain = 1.8f * loudness});
    addNoiseBand(out, noise,
                 {.start = start,
                  .duration = 0.06f,
                  .q = 1.1f,
                  .centreHz = [](float) { return 1050.0f; },
                  .envelope = [](float t) { return attackDecay(t, 0.0006f, 0.01f); },
                  .gain = 1.1f * loudness});
}

}  // namespace

// Both palms close on the ball a few milliseconds apart, the ball's shell answers briefly,
// and the fingers settle on it.
Samples makeBallCatchSlap() {
    Samples out(sampleCount(0.3f));
    Noise noise(0xCA7C4u);
    addPalm(out, noise, 0.0f, 1.0f);
    addPalm(out, noise, 0.007f, 0.7f);
    constexpr Partial kShell[] = {
        {182.0f, 0.1f, 0.025f},
        {396.0f, 0.06f, 0.018f},
    };
    addPartials(out, 0.0f, 0.002f, kShell);
    addNoiseBand(out, noise,
                 {.start = 0.03f,
                  .duration = 0.05f,
                  .q = 0.9f,
                  .centreHz = [](float) { return 3400.0f; },
                  .envelope = [](float t) { return 0.12f * hump(t / 0.05f); },
                  .gain = 1.0f});
    return out;
}

}  // namespace effects
