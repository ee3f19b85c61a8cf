#include "Effects.h"

namespace effects {

using namespace synth;

// Two palms close on leather: a broad crack of skin on skin and the ball's hollow body.
Samples makeBallCatchSlap()
{
    Samples out(sampleCount(0.3f));
    Noise noise(0xCA7C4u);
    addNoiseBand(out, noise,
                 {.start = 0.0f,
                  .duration = 0.2f,
                  .q = 0.8f,
                  .centreHz = [](float) { return 1500.0f; },
                  .envelope = [](float t) { return attackDecay(t, 0.0008f, 0.022f); },
                  .gain = 1.6f});
    addNoiseBand(out, noise,
                 {.start = 0.0f,
                  .duration = 0.05f,
                  .q = 0.9f,
                  .centreHz = [](float) { return 3800.0f; },
                  .envelope = [](float t) { return attackDecay(t, 0.0005f, 0.006f); },
                  .gain = 0.7f});
    constexpr Partial kBallBody[] = {
        {140.0f, 0.12f, 0.035f},
        {262.0f, 0.07f, 0.03f},
    };
    addPartials(out, 0.0f, 0.002f, kBallBody);
    return out;
}

} // namespace effects
