#include "BallShell.h"
#include "Effects.h"

namespace effects {

using namespace synth;

namespace {

// One palm meeting the leather: skin on pebbled leather cracks across a wide band, the flesh
// of the hand behind it thuds lower, around 750 Hz.
void addPalm(Samples& out, Noise& noise, float start, float loudness) {
    addContactTick(out, noise, start, 2400.0f, 1.3f * loudness);
    addNoiseBand(out, noise,
                 {.start = start,
                  .duration = 0.05f,
                  .q = 1.1f,
                  .centreHz = [](float) { return 750.0f; },
                  .envelope = [](float t) { return attackDecay(t, 0.0006f, 0.008f); },
                  .gain = 0.7f * loudness});
}

}  // namespace

// Both palms close on the ball a few milliseconds apart; the ball's shell rings briefly under
// the hands, which damp it a little sooner than a free bounce.
Samples makeBallCatchSlap() {
    Samples out(sampleCount(0.3f));
    Noise noise(0xCA7C4u);
    addPalm(out, noise, 0.0f, 1.0f);
    addPalm(out, noise, 0.007f, 0.7f);
    addShellRing(out, 0.0f, 0.15f, 1.2f);
    return out;
}

}  // namespace effects
