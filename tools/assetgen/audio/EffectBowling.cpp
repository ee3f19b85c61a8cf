#include "Effects.h"

#include <cmath>

namespace effects {

using namespace synth;

namespace {

constexpr float kRollEnd = 1.0f;
constexpr int kPinCount = 9;

// The ball rumbles down the lane, louder as it comes near, with a thump per turn.
void addRoll(Samples& out, Noise& noise) {
    Biquad rumble;
    rumble.setLowPass(170.0f, 0.9f);
    Oscillator turn;
    const std::size_t end = sampleCount(kRollEnd + 0.4f);
    for (std::size_t i = 0; i < end && i < out.size(); ++i) {
        const float t = timeOf(i);
        const float approach = t < kRollEnd ? lerp(0.3f, 1.0f, t / kRollEnd) : std::exp(-(t - kRollEnd) / 0.07f);
        const float fadeIn = std::fmin(t / 0.05f, 1.0f);
        const float perTurn = 0.75f + 0.25f * turn.next(9.0f);
        out[i] += 6.0f * fadeIn * approach * perTurn * rumble.process(noise.next());
    }
}

// Each pin is a hard wooden knock with its own pitch, scattered over a quarter second.
void addPins(Samples& out, Noise& noise) {
    for (int pin = 0; pin < kPinCount; ++pin) {
        const float start = kRollEnd + noise.uniform(0.0f, 0.25f);
        const float pitch = noise.uniform(650.0f, 1250.0f);
        const float loudness = noise.uniform(0.4f, 1.0f);
        const Partial wood[] = {
            {pitch, 0.5f * loudness, 0.045f},
            {pitch * 2.76f, 0.2f * loudness, 0.025f},
        };
        addPartials(out, start, 0.0008f, wood);
        addNoiseBand(out, noise,
                     {.start = start,
                      .duration = 0.1f,
                      .q = 2.0f,
                      .centreHz = [pitch](float) { return pitch * 1.8f; },
                      .envelope = [](float t) { return attackDecay(t, 0.0005f, 0.015f); },
                      .gain = 1.2f * loudness});
    }
}

}  // namespace

Samples makeBowlingRoll() {
    Samples out(sampleCount(1.5f));
    Noise noise(0xB0171u);
    addRoll(out, noise);
    addPins(out, noise);
    return out;
}

}  // namespace effects
