#include "Effects.h"

#include <cmath>

namespace effects {

using namespace synth;

namespace {

constexpr float kDuration = 1.2f;
constexpr float kBreathEnd = 1.15f;

// Swells quickly, then lets the air run out.
float breath(float t)
{
    if (t < 0.18f) {
        const float u = t / 0.18f;
        return u * u * (3.0f - 2.0f * u);
    }
    return t < kBreathEnd ? std::pow(1.0f - (t - 0.18f) / (kBreathEnd - 0.18f), 1.5f) : 0.0f;
}

struct Formant {
    float fromHz;
    float toHz;
    float q;
    float gain;
};

// A low "haaah": the vocal tract closes as the breath runs out, so its resonances fall.
constexpr Formant kFormants[] = {
    {760.0f, 420.0f, 3.0f, 1.0f},
    {1300.0f, 950.0f, 4.0f, 0.6f},
    {2500.0f, 2200.0f, 5.0f, 0.25f},
    {4200.0f, 4000.0f, 0.8f, 0.12f},
};

// A faint voiced murmur at a man's pitch, falling with the breath.
void addMurmur(Samples& out)
{
    constexpr int kHarmonics = 6;
    Oscillator harmonics[kHarmonics];
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        const float pitch = lerp(112.0f, 84.0f, t / kDuration);
        float voice = 0.0f;
        for (int k = 0; k < kHarmonics; ++k) {
            voice += harmonics[k].next(pitch * (k + 1)) / (k + 1);
        }
        out[i] += 0.05f * breath(t) * voice;
    }
}

} // namespace

Samples makeMaleSigh()
{
    Samples out(sampleCount(kDuration));
    Noise noise(0x5164u);
    for (const Formant& formant : kFormants) {
        addNoiseBand(out, noise,
                     {.start = 0.0f,
                      .duration = kDuration,
                      .q = formant.q,
                      .centreHz = [formant](float t) { return lerp(formant.fromHz, formant.toHz, t / kBreathEnd); },
                      .envelope = breath,
                      .gain = formant.gain});
    }
    addMurmur(out);
    return out;
}

} // namespace effects
