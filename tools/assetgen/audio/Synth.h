#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// Offline synthesis building blocks shared by every effect and the music.
namespace synth {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;
// One buffer per channel: one for the effects, left and right for the music.
using Channels = std::vector<Samples>;

std::size_t sampleCount(float seconds);
float timeOf(std::size_t index);

// A tiny generator of our own: the standard distributions may give different numbers on
// another library, and the assets must come out byte for byte the same everywhere.
class Noise {
public:
    explicit Noise(std::uint32_t seed);
    float next();  // uniform in [-1, 1)
    float uniform(float low, float high);

private:
    std::uint32_t state_;
};

// Second-order filter with coefficients that may change every sample (for sweeps).
class Biquad {
public:
    void setBandPass(float centreHz, float q);
    void setLowPass(float cornerHz, float q);
    float process(float input);

private:
    void setNormalised(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double z1_ = 0.0, z2_ = 0.0;
};

// Sine with a running phase, so that its frequency can glide without jumps.
class Oscillator {
public:
    explicit Oscillator(double startTurns = 0.0) : phase_(startTurns) {}
    float next(float hz);

private:
    double phase_ = 0.0;
};

// Linear rise over `attack`, then exponential fall with time constant `decay`.
float attackDecay(float t, float attack, float decay);
// 0 outside [0, 1], a smooth hump sin(pi u)^2 inside.
float hump(float u);
float lerp(float from, float to, float u);

// A damped sine: struck wood, metal or leather rings with a few of these.
struct Partial {
    float hz;
    float gain;
    float decay;  // seconds for the amplitude to fall to 1/e
    // Where in its cycle the partial starts, in turns: modes struck together start in all
    // sorts of phases, which keeps their sum from peaking far above its body.
    float startTurns = 0.0f;
};
void addPartials(Samples& out, float start, float attack, std::span<const Partial> partials);

// A damped sine whose frequency follows a function of the time since `start`: a shell that
// settles after an impact, a voice that sinks.
struct GlidingPartial {
    std::function<float(float)> hz;
    float gain;
    float decay;
    float startTurns = 0.0f;
};
void addGlidingPartial(Samples& out, float start, float attack, const GlidingPartial& partial);

// Band-passed noise whose centre and loudness follow functions of the time since `start`.
struct NoiseBand {
    float start = 0.0f;
    float duration = 0.0f;
    float q = 1.0f;
    std::function<float(float)> centreHz;
    std::function<float(float)> envelope;
    float gain = 1.0f;
};
void addNoiseBand(Samples& out, Noise& noise, const NoiseBand& band);

// Scales the channels together so that the loudest sample sits at `peakDb` dBFS.
void normalisePeak(Channels& channels, float peakDb);

// Folds the part past `loopLength` back over the start with an equal-power cross-fade, so
// that playing the result in a loop has no seam.
Samples foldIntoLoop(const Samples& longer, std::size_t loopLength);

}  // namespace synth
