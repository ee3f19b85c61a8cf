#include "Reverb.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace synth {

namespace {

constexpr int kReflections = 48;
constexpr float kFirstSeconds = 0.006f;
constexpr float kLastSeconds = 0.2f;
// Time constant of the tail's fall: about 60 dB in 0.4 s.
constexpr float kTailDecaySeconds = 0.058f;
// Leaves and air soak up the highs of every reflection.
constexpr float kDullingHz = 4500.0f;

struct Reflection {
    std::size_t delay;
    float gain;
};

std::vector<Reflection> reflections(Noise& noise) {
    std::vector<Reflection> taps;
    float energy = 0.0f;
    for (int i = 0; i < kReflections; ++i) {
        // Denser late than early, as reflections multiply.
        const float u = std::sqrt(0.5f * (noise.next() + 1.0f));
        const float seconds = lerp(kFirstSeconds, kLastSeconds, u);
        const float gain = (noise.next() < 0.0f ? -1.0f : 1.0f) * std::exp(-seconds / kTailDecaySeconds);
        taps.push_back({sampleCount(seconds), gain});
        energy += gain * gain;
    }
    for (Reflection& tap : taps) {
        tap.gain /= std::sqrt(energy);
    }
    return taps;
}

// The send, darkened by a one-pole low-pass run round the loop so that it has settled by the
// time it reaches the start again.
Samples dulled(const Samples& send) {
    const float k = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * kDullingHz / kSampleRate);
    Samples out(send.size());
    float state = 0.0f;
    const std::size_t warmUp = std::min(send.size(), sampleCount(0.05f));
    for (std::size_t i = send.size() - warmUp; i < send.size(); ++i) {
        state += k * (send[i] - state);
    }
    for (std::size_t i = 0; i < send.size(); ++i) {
        state += k * (send[i] - state);
        out[i] = state;
    }
    return out;
}

}  // namespace

void addDiffuseReverb(Channels& out, const Channels& send, std::uint32_t seed) {
    Noise noise(seed);
    for (std::size_t channel = 0; channel < out.size(); ++channel) {
        const Samples dark = dulled(send[channel]);
        const std::size_t loop = dark.size();
        for (const Reflection& tap : reflections(noise)) {
            // What is delayed past the loop's end lands at its start.
            const std::size_t wrapAt = loop - std::min(tap.delay, loop);
            for (std::size_t i = 0; i < wrapAt; ++i) {
                out[channel][i + tap.delay] += tap.gain * dark[i];
            }
            for (std::size_t i = wrapAt; i < loop; ++i) {
                out[channel][i - wrapAt] += tap.gain * dark[i];
            }
        }
    }
}

}  // namespace synth
