#include "Effects.h"

namespace effects {

using namespace synth;

// The board answers with a dull wooden body; the steel rim and bolts add a short ring.
Samples makeBackboardKnock()
{
    Samples out(sampleCount(0.7f));
    constexpr Partial kBoard[] = {
        {92.0f, 1.0f, 0.085f},
        {148.0f, 0.55f, 0.06f},
        {305.0f, 0.3f, 0.045f},
    };
    constexpr Partial kRimRing[] = {
        {612.0f, 0.16f, 0.22f},
        {1389.0f, 0.11f, 0.16f},
        {2271.0f, 0.07f, 0.11f},
    };
    addPartials(out, 0.0f, 0.0015f, kBoard);
    addPartials(out, 0.0f, 0.001f, kRimRing);

    Noise noise(0xBAC4B0A2u);
    addNoiseBand(out, noise,
                 {.start = 0.0f,
                  .duration = 0.08f,
                  .q = 0.7f,
                  .centreHz = [](float) { return 700.0f; },
                  .envelope = [](float t) { return attackDecay(t, 0.0008f, 0.012f); },
                  .gain = 1.4f});
    return out;
}

} // namespace effects
