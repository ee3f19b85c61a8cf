#include "Effects.h"

#include <cmath>

namespace effects {

using namespace synth;

namespace {

// While the ball is squashed on the ground its shell is stiffer and the air inside is
// pressed together, so every mode starts high and sinks as the ball regains its round shape.
float settling(float t, float settledHz, float squashedHz) {
    return settledHz + (squashedHz - settledHz) * std::exp(-t / 0.022f);
}

}  // namespace

// An air-filled rubber shell on asphalt: the shell's breathing mode under 250 Hz carries the
// sound, the air cavity adds a faint hollow ping near 1 kHz, the surface a short grit. Pitch
// and level fall together.
Samples makeBallBounce() {
    Samples out(sampleCount(0.45f));
    addGlidingPartial(out, 0.0f, 0.003f, {[](float t) { return settling(t, 176.0f, 236.0f); }, 1.0f, 0.075f});
    addGlidingPartial(out, 0.0f, 0.003f, {[](float t) { return settling(t, 402.0f, 520.0f); }, 0.22f, 0.04f});
    addGlidingPartial(out, 0.0f, 0.002f, {[](float t) { return settling(t, 958.0f, 1010.0f); }, 0.08f, 0.045f});
    constexpr Partial kThud[] = {{88.0f, 0.45f, 0.03f}};
    addPartials(out, 0.0f, 0.003f, kThud);

    Noise noise(0xB0B0CEu);
    addNoiseBand(out, noise,
                 {.start = 0.0f,
                  .duration = 0.04f,
                  .q = 0.7f,
                  .centreHz = [](float) { return 2200.0f; },
                  .envelope = [](float t) { return attackDecay(t, 0.0005f, 0.004f); },
                  .gain = 0.45f});
    return out;
}

}  // namespace effects
