#include "Effects.h"

namespace effects {

using namespace synth;

// A soft plastic tick: two quickly damped tones and a breath of noise, over in 30 ms.
Samples makeButtonTick() {
    Samples out(sampleCount(0.1f));
    constexpr Partial kTick[] = {
        {1900.0f, 0.6f, 0.008f},
        {3150.0f, 0.25f, 0.004f},
    };
    addPartials(out, 0.0f, 0.0006f, kTick);

    Noise noise(0x71C4u);
    addNoiseBand(out, noise,
                 {.start = 0.0f,
                  .duration = 0.03f,
                  .q = 1.2f,
                  .centreHz = [](float) { return 2500.0f; },
                  .envelope = [](float t) { return attackDecay(t, 0.0005f, 0.003f); },
                  .gain = 0.5f});
    return out;
}

}  // namespace effects
