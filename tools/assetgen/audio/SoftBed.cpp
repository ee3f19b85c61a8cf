#include "Music.h"

#include <cmath>
#include <numbers>

namespace music {

using namespace synth;

namespace {

// Cross-fade length of the wind where the loop closes.
constexpr float kSeamSeconds = 4.0f;

// Gusts with a period that divides the loop, so the gust pattern itself comes round again.
float gust(float t, float phase)
{
    const float turn = 2.0f * std::numbers::pi_v<float> * t / 15.0f + phase;
    return 0.6f + 0.4f * std::sin(turn) * std::sin(0.5f * turn + 1.0f);
}

Samples makeWind(std::uint32_t seed, float phase)
{
    Samples longer(sampleCount(kLoopSeconds + kSeamSeconds));
    Noise noise(seed);
    Biquad airflow;
    airflow.setLowPass(380.0f, 0.6f);
    for (std::size_t i = 0; i < longer.size(); ++i) {
        longer[i] = gust(timeOf(i), phase) * airflow.process(noise.next());
    }
    return foldIntoLoop(longer, sampleCount(kLoopSeconds));
}

// A faint A-major chord; every frequency completes whole cycles in the loop, and the slow
// swell of each tone does too.
struct PadTone {
    float hz;
    float swellSeconds;
    float pan;
};
constexpr PadTone kPad[] = {
    {220.0f, 20.0f, -0.3f},
    {277.0f, 30.0f, 0.3f},
    {330.0f, 15.0f, 0.0f},
};

void addPad(Channels& out)
{
    for (const PadTone& tone : kPad) {
        Oscillator oscillator;
        const float panAngle = 0.25f * std::numbers::pi_v<float> * (tone.pan + 1.0f);
        for (std::size_t i = 0; i < out[0].size(); ++i) {
            const float t = timeOf(i);
            const float swell = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * t / tone.swellSeconds);
            const float sample = 0.02f * (0.4f + 0.6f * swell) * oscillator.next(tone.hz);
            out[0][i] += std::cos(panAngle) * sample;
            out[1][i] += std::sin(panAngle) * sample;
        }
    }
}

} // namespace

Channels makeSoftBed()
{
    Channels out{makeWind(0x3141u, 0.0f), makeWind(0x2718u, 1.3f)};
    for (Samples& channel : out) {
        for (float& sample : channel) {
            sample *= 0.25f;
        }
    }
    addPad(out);
    return out;
}

} // namespace music
