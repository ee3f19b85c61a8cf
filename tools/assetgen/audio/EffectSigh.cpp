#include "Effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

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

// A voice is never a held tone: the vocal folds' period wanders from cycle to cycle
// (jitter, about a percent here, changing some 20 times a second), a slow tremor of a tired
// breath rides on it, and the loudness flickers with them (shimmer).
struct LivingPitch {
    Noise noise{0x51A7u};
    Oscillator tremor;
    float waver = 0.0f;

    // Relative change of pitch and of loudness at this sample.
    std::pair<float, float> next() {
        constexpr float kWaverRate = 2.0f * std::numbers::pi_v<float> * 20.0f / kSampleRate;
        waver += kWaverRate * (noise.next() - waver);
        const float shake = tremor.next(4.6f);
        return {0.5f * waver + 0.008f * shake, 1.0f + 4.0f * waver + 0.05f * shake};
    }
};

// The voiced part: the harmonics of the glottal buzz, shaped by the tract, with breath
// escaping through the folds on every cycle.
void addVoice(Samples& out, Noise& breathNoise) {
    constexpr int kHarmonics = 32;
    Oscillator harmonics[kHarmonics];
    LivingPitch living;
    Biquad aspiration;
    aspiration.setBandPass(1800.0f, 0.7f);
    const std::size_t begin = sampleCount(kVoiceStart);
    const std::size_t end = sampleCount(kVoiceEnd);
    for (std::size_t i = begin; i < end; ++i) {
        const float t = timeOf(i);
        const auto [pitchChange, loudness] = living.next();
        const float pitch = voicePitch(t) * (1.0f + pitchChange);
        float voice = 0.0f;
        float fundamental = 0.0f;
        for (int k = 0; k < kHarmonics; ++k) {
            const float hz = pitch * static_cast<float>(k + 1);
            const float harmonic = harmonics[k].next(hz);
            fundamental = k == 0 ? harmonic : fundamental;
            voice += tractGain(hz, t) * harmonic / static_cast<float>(k + 1);
        }
        // The folds open once a cycle, and the breath rushes through while they are open.
        const float breath = 0.35f * (0.6f + 0.4f * fundamental) * aspiration.process(breathNoise.next());
        out[i] += 0.75f * voiceLevel(t) * (loudness * voice + breath);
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
    addVoice(out, noise);
    return out;
}

}  // namespace effects
