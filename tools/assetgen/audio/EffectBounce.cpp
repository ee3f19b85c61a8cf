#include "Effects.h"

namespace effects {

using namespace synth;

// A basketball on asphalt: the air inside rings around 200 Hz for a moment, under a dull
// thump and the short grit of the surface.
Samples makeBallBounce()
{
    Samples out(sampleCount(0.45f));
    constexpr Partial kBall[] = {
        {84.0f, 0.7f, 0.05f},
        {188.0f, 1.0f, 0.085f},
        {236.0f, 0.45f, 0.07f},
        {472.0f, 0.12f, 0.03f},
    };
    addPartials(out, 0.0f, 0.002f, kBall);

    Noise noise(0xB0B0CEu);
    addNoiseBand(out, noise,
                 {.start = 0.0f,
                  .duration = 0.05f,
                  .q = 0.7f,
                  .centreHz = [](float) { return 1200.0f; },
                  .envelope = [](float t) { return attackDecay(t, 0.0006f, 0.005f); },
                  .gain = 0.6f});
    return out;
}

} // namespace effects
