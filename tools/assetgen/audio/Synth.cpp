/*
 * Builds sounds sample by sample: the add functions mix damped sines and filtered noise into a
 * buffer the caller has already sized, and never lengthen it. Oscillator, Biquad and Noise carry
 * state from one sample to the next, so each must be stepped in time order. A Noise passed through
 * several calls makes their order part of the result. Sums are not limited, so peak scaling
 * belongs after the last layer.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

std::size_t sampleCount(float seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

float timeOf(std::size_t index) { return static_cast<float>(index) / kSampleRate; }

// Xorshift maps zero to zero for ever, so a zero seed becomes 1.
Noise::Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}

float Noise::next() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dropping the low 8 bits leaves 24, which a float holds exactly: 0 gives -1, 8388608 gives 0
    // and 16777215 gives just under 1.
    return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
}

float Noise::uniform(float low, float high) { return lerp(low, high, 0.5f * (next() + 1.0f)); }

void Biquad::setBandPass(float centreHz, float q) {
    const double w0 = 2.0 * std::numbers::pi * centreHz / kSampleRate;
    const double alpha = std::sin(w0) / (2.0 * q);
    setNormalised(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * std::cos(w0), 1.0 - alpha);
}

void Biquad::setLowPass(float cornerHz, float q) {
    const double w0 = 2.0 * std::numbers::pi * cornerHz / kSampleRate;
    const double alpha = std::sin(w0) / (2.0 * q);
    const double c = std::cos(w0);
    setNormalised((1.0 - c) / 2.0, 1.0 - c, (1.0 - c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

// Dividing by a0 here spares process() that term. The delay values z1_ and z2_ are left alone, so
// a sweep retunes the filter without restarting it.
void Biquad::setNormalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

float Biquad::process(float input) {
    const double output = b0_ * input + z1_;
    // Uses the old z2_, so it must run before z2_ is overwritten.
    z1_ = b1_ * input - a1_ * output + z2_;
    z2_ = b2_ * input - a2_ * output;
    return static_cast<float>(output);
}

float Oscillator::next(float hz) {
    const auto value = static_cast<float>(std::sin(2.0 * std::numbers::pi * phase_));
    phase_ += static_cast<double>(hz) / kSampleRate;
    // Drops whole turns, so 0.98 + 0.05 becomes 0.03 and the phase keeps its precision in long
    // sounds.
    phase_ -= std::floor(phase_);
    return value;
}

float attackDecay(float t, float attack, float decay) {
    if (t < 0.0f) {
        return 0.0f;
    }
    if (t < attack) {
        return t / attack;
    }
    return std::exp(-(t - attack) / decay);
}

float hump(float u) {
    if (u <= 0.0f || u >= 1.0f) {
        return 0.0f;
    }
    const float s = std::sin(std::numbers::pi_v<float> * u);
    return s * s;
}

float lerp(float from, float to, float u) { return from + (to - from) * u; }

namespace {

// Beyond this many time constants a damped sound is inaudible.
constexpr float kAudibleTimeConstants = 9.0f;

std::size_t firstSample(float start) { return sampleCount(std::max(start, 0.0f)); }

}  // namespace

void addPartials(Samples& out, float start, float attack, std::span<const Partial> partials) {
    for (const Partial& partial : partials) {
        const float hz = partial.hz;
        addGlidingPartial(out, start, attack,
                          {[hz](float) { return hz; }, partial.gain, partial.decay, partial.startTurns});
    }
}

void addGlidingPartial(Samples& out, float start, float attack, const GlidingPartial& partial) {
    Oscillator oscillator(partial.startTurns);
    const std::size_t begin = firstSample(start);
    // With attack 0.01 and decay 0.1 this spans 0.91 s, ending near e^-9, about 0.0001 of the
    // peak. A start past the buffer's end leaves the loop empty.
    const std::size_t end = std::min(out.size(), begin + sampleCount(attack + kAudibleTimeConstants * partial.decay));
    for (std::size_t i = begin; i < end; ++i) {
        const float t = timeOf(i - begin);
        out[i] += partial.gain * attackDecay(t, attack, partial.decay) * oscillator.next(partial.hz(t));
    }
}

void addNoiseBand(Samples& out, Noise& noise, const NoiseBand& band) {
    Biquad filter;
    const std::size_t begin = firstSample(band.start);
    const std::size_t end = std::min(out.size(), begin + sampleCount(band.duration));
    for (std::size_t i = begin; i < end; ++i) {
        const float t = timeOf(i - begin);
        filter.setBandPass(band.centreHz(t), band.q);
        out[i] += band.gain * band.envelope(t) * filter.process(noise.next());
    }
}

void normalisePeak(Channels& channels, float peakDb) {
    float peak = 0.0f;
    for (const Samples& channel : channels) {
        for (float sample : channel) {
            peak = std::max(peak, std::fabs(sample));
        }
    }
    // Silence stays as it is; scaling it would divide by zero.
    if (peak <= 0.0f) {
        return;
    }
    // For -6 dB and a peak of 2, the scale is about 0.501 / 2 = 0.25.
    const float scale = std::pow(10.0f, peakDb / 20.0f) / peak;
    for (Samples& channel : channels) {
        for (float& sample : channel) {
            sample *= scale;
        }
    }
}

Samples foldIntoLoop(const Samples& longer, std::size_t loopLength) {
    // Needs `longer` to hold at least loopLength samples; the subtraction below relies on it too.
    Samples loop(longer.begin(), longer.begin() + static_cast<std::ptrdiff_t>(loopLength));
    const std::size_t fadeLength = std::min(longer.size() - loopLength, loopLength);
    for (std::size_t i = 0; i < fadeLength; ++i) {
        const float angle = 0.5f * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / fadeLength;
        // The first sample is almost wholly longer[loopLength], the natural successor of the
        // loop's last sample, which is what hides the join.
        loop[i] = longer[i] * std::sin(angle) + longer[loopLength + i] * std::cos(angle);
    }
    return loop;
}

}  // namespace synth
