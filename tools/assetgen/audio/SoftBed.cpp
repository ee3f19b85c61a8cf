#include "Music.h"

#include <cmath>
#include <numbers>

namespace music {

using namespace synth;

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Cross-fade length of the noise layers where the loop closes.
constexpr float kSeamSeconds = 4.0f;

// Gusts with periods that divide the loop, so the gust pattern itself comes round again.
float gust(float t, float phase) {
    const float turn = kTwoPi * t / (kLoopSeconds / 10.0f) + phase;
    return 0.8f + 0.2f * std::sin(turn) * std::sin(0.5f * turn + 1.0f);
}

// One layer of filtered noise, `kSeamSeconds` longer than the loop and folded into it.
struct NoiseLayer {
    std::uint32_t seed;
    float centreHz;
    float q;
    bool lowPass;
    float (*level)(float t, float phase);
    float phase;
};

Samples makeLayer(const NoiseLayer& layer) {
    Samples longer(sampleCount(kLoopSeconds + kSeamSeconds));
    Noise noise(layer.seed);
    Biquad filter;
    if (layer.lowPass) {
        filter.setLowPass(layer.centreHz, layer.q);
    } else {
        filter.setBandPass(layer.centreHz, layer.q);
    }
    for (std::size_t i = 0; i < longer.size(); ++i) {
        longer[i] = layer.level(timeOf(i), layer.phase) * filter.process(noise.next());
    }
    return foldIntoLoop(longer, sampleCount(kLoopSeconds));
}

// The air moving between the trees.
float windLevel(float t, float phase) { return 0.38f * gust(t, phase); }

// Leaves rustle harder as a gust stirs them, and some always flutter.
float leavesLevel(float t, float phase) {
    const float stir = std::fmax(gust(t, phase) - 0.55f, 0.0f) / 0.45f;
    return 0.26f * (0.5f + 0.5f * stir * stir) * (0.8f + 0.2f * std::sin(kTwoPi * t / (kLoopSeconds / 66.0f) + phase));
}

// The town beyond the park: a low, even murmur of traffic.
float trafficLevel(float, float) { return 0.16f; }

// The hush of a city park, voices and life too far to make out: an even floor under
// everything, so the park never falls silent between gusts and birds.
float hushLevel(float, float) { return 0.26f; }

constexpr NoiseLayer kLayers[] = {
    {0x3141u, 380.0f, 0.6f, true, windLevel, 0.0f},     {0x2718u, 380.0f, 0.6f, true, windLevel, 1.3f},
    {0x1618u, 2400.0f, 0.5f, false, leavesLevel, 0.4f}, {0x1414u, 2600.0f, 0.5f, false, leavesLevel, 2.1f},
    {0x1732u, 140.0f, 0.7f, true, trafficLevel, 0.0f},  {0x2236u, 140.0f, 0.7f, true, trafficLevel, 0.0f},
    {0x5A5Au, 900.0f, 0.5f, false, hushLevel, 0.0f},    {0xA5A5u, 900.0f, 0.5f, false, hushLevel, 0.0f},
};

// A grasshopper in the grass: bursts of fast scraping pulses, every few seconds, written with
// wrap-around so that the loop's end and start share a burst.
void addGrasshopper(Channels& out, float pan, float startAt, std::uint32_t seed) {
    Noise noise(seed);
    Biquad wing;
    wing.setBandPass(6800.0f, 3.0f);
    const float panAngle = 0.25f * std::numbers::pi_v<float> * (pan + 1.0f);
    const std::size_t loop = out[0].size();
    for (float burst = startAt; burst < kLoopSeconds + startAt; burst += noise.uniform(4.0f, 9.0f)) {
        const float length = noise.uniform(0.8f, 2.2f);
        const float pulseHz = noise.uniform(14.0f, 22.0f);
        const std::size_t begin = sampleCount(burst);
        for (std::size_t i = 0; i < sampleCount(length); ++i) {
            const float t = timeOf(i);
            const float pulse = std::pow(std::fmax(std::sin(kTwoPi * pulseHz * t), 0.0f), 6.0f);
            const float sample = 0.02f * hump(t / length) * pulse * wing.process(noise.next());
            const std::size_t index = (begin + i) % loop;
            out[0][index] += std::cos(panAngle) * sample;
            out[1][index] += std::sin(panAngle) * sample;
        }
    }
}

}  // namespace

Channels makeSoftBed() {
    Channels out(2, Samples(sampleCount(kLoopSeconds)));
    for (std::size_t layer = 0; layer < std::size(kLayers); ++layer) {
        const Samples sound = makeLayer(kLayers[layer]);
        Samples& channel = out[layer % 2];
        for (std::size_t i = 0; i < channel.size(); ++i) {
            channel[i] += sound[i];
        }
    }
    addGrasshopper(out, -0.5f, 3.0f, 0x6A55u);
    addGrasshopper(out, 0.6f, 7.5f, 0x6A56u);
    return out;
}

}  // namespace music
