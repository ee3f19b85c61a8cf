#include "Effects.h"

#include <algorithm>
#include <cmath>

namespace effects {

using namespace synth;

namespace {

constexpr float kDuration = 1.2f;
constexpr float kBreathEnd = 1.15f;
// The voice sets in after the first rush of air and gives out before the breath does.
constexpr float kVoiceStart = 0.1f;
constexpr float kVoiceEnd = 0.95f;

float smoothStep(float u) {
    u = std::clamp(u, 0.0f, 1.0f);
    return u * u * (3.0f - 2.0f * u);
}

// Swells quickly, then lets the air run out.
float breath(float t) {
    if (t < 0.18f) {
        return smoothStep(t / 0.18f);
    }
    return t < kBreathEnd ? std::pow(1.0f - (t - 0.18f) / (kBreathEnd - 0.18f), 1.5f) : 0.0f;
}

// The voice catches within a tenth of a second and fades out before the air is gone.
float voiceLevel(float t) {
    return smoothStep((t - kVoiceStart) / 0.1f) * smoothStep((kVoiceEnd - t) / 0.3f) * breath(t);
}

// A tired man's voice sinks as the lungs empty and the vocal folds slacken.
float voicePitch(float t) { return 86.0f + 74.0f * std::exp(-3.0f * std::fmax(t - kVoiceStart, 0.0f)); }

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

float formantHz(const Formant& formant, float t) {
    return lerp(formant.fromHz, formant.toHz, std::fmin(t / kBreathEnd, 1.0f));
}

// How strongly the tract passes `hz` at time `t`: a resonance peak per formant over the
// chest's low floor.
float tractGain(float hz, float t) {
    float gain = 0.12f;
    for (const Formant& formant : kFormants) {
        const float offset = (hz - formantHz(formant, t)) * 2.0f * formant.q / formantHz(formant, t);
        gain += formant.gain / (1.0f + offset * offset);
    }
    return gain;
}

// The voiced part: the harmonics of the glottal buzz, shaped by the tract.
void addVoice(Samples& out) {
    constexpr int kHarmonics = 32;
    Oscillator harmonics[kHarmonics];
    const std::size_t begin = sampleCount(kVoiceStart);
    const std::size_t end = sampleCount(kVoiceEnd);
    for (std::size_t i = begin; i < end; ++i) {
        const float t = timeOf(i);
        const float pitch = voicePitch(t);
        float voice = 0.0f;
        for (int k = 0; k < kHarmonics; ++k) {
            const float hz = pitch * static_cast<float>(k + 1);
            voice += tractGain(hz, t) * harmonics[k].next(hz) / static_cast<float>(k + 1);
        }
        out[i] += 0.75f * voiceLevel(t) * voice;
    }
}

}  // namespace

// A sigh: a rush of breath through the open mouth, a low voice sinking inside it, and the
// air running out after the voice has stopped.
Samples makeMaleSigh() {
    Samples out(sampleCount(kDuration));
    Noise noise(0x5164u);
    for (const Formant& formant : kFormants) {
        addNoiseBand(out, noise,
                     {.start = 0.0f,
                      .duration = kDuration,
                      .q = formant.q,
                      .centreHz = [formant](float t) { return formantHz(formant, t); },
                      .envelope = breath,
                      .gain = formant.gain});
    }
    addVoice(out);
    return out;
}

}  // namespace effects
