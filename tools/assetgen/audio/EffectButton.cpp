#include "Effects.h"

namespace effects {

using namespace synth;

// A fingertip tapping a sheet of card: the soft pad of the finger meets the paper with a dull
// tap, the sheet answers with a brief papery crackle and a short ring of its own stiffness,
// all over in some 25 ms.
Samples makeButtonTick() {
    Samples out(sampleCount(0.1f));
    Noise noise(0x71C4u);
    addNoiseBand(out, noise,
                 {.start = 0.0f,
                  .duration = 0.03f,
                  .q = 1.4f,
                  .centreHz = [](float) { return 1500.0f; },
                  .envelope = [](float t) { return attackDecay(t, 0.0008f, 0.0035f); },
                  .gain = 1.0f});
    addNoiseBand(out, noise,
                 {.start = 0.0012f,
                  .duration = 0.025f,
                  .q = 1.8f,
                  .centreHz = [](float) { return 3200.0f; },
                  .envelope = [](float t) { return attackDecay(t, 0.0004f, 0.004f); },
                  .gain = 0.4f});
    constexpr Partial kCard[] = {
        {1180.0f, 0.1f, 0.005f, 0.3f},
        {2260.0f, 0.05f, 0.003f, 0.7f},
    };
    addPartials(out, 0.0f, 0.0008f, kCard);
    return out;
}

}  // namespace effects
