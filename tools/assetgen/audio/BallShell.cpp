#include "BallShell.h"

#include <cmath>

namespace effects {

using namespace synth;

namespace {

// The air in a 24 cm ball rings at c x / (2 pi r) for the zeros x of the spherical Bessel
// functions' slopes (2.08, 3.34, 4.49, 4.51, 5.65, ...): far from a harmonic series, which is
// what makes a basketball "ping" rather than "boom". The pebbled rubber skin damps the higher
// ones sooner.
struct ShellMode {
    float hz;
    float gain;
    float decay;  // 1/e time of a free ball
};
constexpr ShellMode kShellModes[] = {
    {948.0f, 1.0f, 0.062f}, {1523.0f, 0.7f, 0.05f},   {2046.0f, 0.42f, 0.045f},
    {2575.0f, 0.3f, 0.04f}, {3095.0f, 0.18f, 0.036f}, {3660.0f, 0.1f, 0.035f},
};

// Squashed, the ball is smaller and its skin tighter: the modes start up to 4 % sharp.
constexpr float kSquashedSharpness = 0.04f;
constexpr float kRoundingOutSeconds = 0.02f;

}  // namespace

void addContactTick(Samples& out, Noise& noise, float start, float brightnessHz, float gain) {
    addNoiseBand(out, noise,
                 {.start = start,
                  .duration = 0.012f,
                  .q = 0.45f,
                  .centreHz = [brightnessHz](float) { return brightnessHz; },
                  .envelope = [](float t) { return attackDecay(t, 0.0003f, 0.0016f); },
                  .gain = gain});
}

void addShellRing(Samples& out, float start, float gain, float damping) {
    for (const ShellMode& mode : kShellModes) {
        const float hz = mode.hz;
        addGlidingPartial(
            out, start, 0.0015f,
            {[hz](float t) { return hz * (1.0f + kSquashedSharpness * std::exp(-t / kRoundingOutSeconds)); },
             gain * mode.gain, mode.decay / damping});
    }
}

}  // namespace effects
