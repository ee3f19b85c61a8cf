#include "BallShell.h"
#include "Effects.h"

#include <cmath>

namespace effects {

using namespace synth;

namespace {

// While the ball is squashed on the ground the air inside is pressed together, so its body
// starts high and sinks as the ball regains its round shape.
float settling(float t, float settledHz, float squashedHz) {
    return settledHz + (squashedHz - settledHz) * std::exp(-t / 0.022f);
}

}  // namespace

// A basketball on asphalt: the hard crack of the touch, the ball's ringing shell that carries
// the sound (and is what a phone's small speaker can play), and under it a short low body
// whose pitch falls as the ball rounds out.
Samples makeBallBounce() {
    Samples out(sampleCount(0.45f));
    Noise noise(0xB0B0CEu);
    addContactTick(out, noise, 0.0f, 3000.0f, 1.6f);
    addShellRing(out, 0.0f, 0.55f, 1.0f);
    addGlidingPartial(out, 0.0f, 0.003f, {[](float t) { return settling(t, 176.0f, 236.0f); }, 0.3f, 0.05f});
    return out;
}

}  // namespace effects
