/*
 * Measures decoded samples in frequency and in time. The two spectrum builders window the samples,
 * run the FFT and keep power per bin, and the Spectrum methods then read centroids, band shares
 * and peaks from that power. The remaining functions work on the samples directly: energy over
 * time, level, onset and pitch. Times in seconds become sample indices through sampleAt, which
 * clamps them to the data.
 */
#include "Spectrum.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>

namespace {

// In-place iterative radix-2 FFT; the size is a power of two.
void fft(std::vector<std::complex<double>>& data) {
    const std::size_t n = data.size();
    // Puts the elements in bit-reversed order, which the in-place passes below rely on. j counts
    // in step with i but carries from the top bit down: for n = 8, index 1 (001) trades places
    // with 4 (100). The test i < j swaps each pair once; a second swap would undo it.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(data[i], data[j]);
        }
    }
    // Merges transforms of half the length into ones of `length`, doubling until the whole array
    // is one transform.
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(length));
        for (std::size_t i = 0; i < n; i += length) {
            std::complex<double> twiddle = 1.0;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const auto odd = data[i + k + length / 2] * twiddle;
                // The difference has to be stored first, as the next line overwrites data[i + k].
                data[i + k + length / 2] = data[i + k] - odd;
                data[i + k] += odd;
                twiddle *= step;
            }
        }
    }
}

// Negative times give 0 and times past the end give samples.size(), so the result is valid as the
// end of a half-open range. At 44100 Hz, 0.5 s is index 22050.
std::size_t sampleAt(const std::vector<float>& samples, int sampleRate, double seconds) {
    const double index = std::max(seconds, 0.0) * sampleRate;
    return std::min(samples.size(), static_cast<std::size_t>(index));
}

double total(const std::vector<double>& power) { return std::accumulate(power.begin(), power.end(), 0.0); }

}  // namespace

Spectrum segmentSpectrum(const std::vector<float>& samples, int sampleRate, double fromSeconds, double toSeconds) {
    const std::size_t begin = sampleAt(samples, sampleRate, fromSeconds);
    const std::size_t end = sampleAt(samples, sampleRate, toSeconds);
    // A reversed range, or one wholly past the end, has length 0 and yields a spectrum of zeros.
    const std::size_t length = end > begin ? end - begin : 0;
    // Short segments are padded with zeros to at least this size, which keeps the bins narrow:
    // about 2.7 Hz at 44100 Hz. A segment of 20000 samples gets 32768. Doubling keeps the power of
    // two that fft needs.
    std::size_t size = 16384;
    while (size < length) {
        size <<= 1;
    }
    std::vector<std::complex<double>> frame(size);
    for (std::size_t i = 0; i < length; ++i) {
        // The Hann window fades both ends to zero, so that the cut edges do not smear energy over
        // other bins. The max avoids dividing by zero for a single sample.
        const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / std::max<std::size_t>(length - 1, 1));
        frame[i] = hann * samples[begin + i];
    }
    fft(frame);
    // Real input gives a mirrored upper half, so the bins below half the sample rate are enough.
    Spectrum spectrum{static_cast<double>(sampleRate) / static_cast<double>(size), std::vector<double>(size / 2)};
    for (std::size_t bin = 0; bin < spectrum.power.size(); ++bin) {
        spectrum.power[bin] = std::norm(frame[bin]);
    }
    return spectrum;
}

// Adds up the power of windows that overlap by half, so sound faded out at one window's edge
// counts in the next. The sum is not divided by the number of windows; centroid, share and
// strongest bin do not depend on that scale.
Spectrum averageSpectrum(const std::vector<float>& samples, int sampleRate) {
    Spectrum spectrum{static_cast<double>(sampleRate) / kSpectrumSize, std::vector<double>(kSpectrumSize / 2)};
    std::vector<std::complex<double>> frame(kSpectrumSize);
    for (std::size_t start = 0; start < samples.size(); start += kSpectrumSize / 2) {
        for (std::size_t i = 0; i < kSpectrumSize; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (kSpectrumSize - 1));
            // Windows that run past the end are filled with zeros.
            frame[i] = start + i < samples.size() ? hann * samples[start + i] : 0.0;
        }
        fft(frame);
        for (std::size_t bin = 0; bin < spectrum.power.size(); ++bin) {
            spectrum.power[bin] += std::norm(frame[bin]);
        }
    }
    return spectrum;
}

// Mean frequency weighted by power: power 1 at 100 Hz and 3 at 200 Hz give 175 Hz. Silence gives
// 0.
double Spectrum::centroidHz() const {
    double weighted = 0.0;
    for (std::size_t bin = 0; bin < power.size(); ++bin) {
        weighted += bin * binHz * power[bin];
    }
    const double sum = total(power);
    return sum > 0.0 ? weighted / sum : 0.0;
}

double Spectrum::strongestHz() const {
    return static_cast<double>(std::max_element(power.begin(), power.end()) - power.begin()) * binHz;
}

double Spectrum::shareBetween(double lowHz, double highHz) const {
    double inside = 0.0;
    for (std::size_t bin = 0; bin < power.size(); ++bin) {
        const double hz = bin * binHz;
        // The upper edge is left out, so bands that touch do not count a bin twice.
        if (hz >= lowHz && hz < highHz) {
            inside += power[bin];
        }
    }
    const double sum = total(power);
    return sum > 0.0 ? inside / sum : 0.0;
}

namespace {

// Offset of a peak from its bin, from the parabola through it and its neighbours (in dB).
double peakOffset(const std::vector<double>& power, std::size_t bin) {
    if (bin == 0 || bin + 1 >= power.size()) {
        return 0.0;
    }
    // The tiny addend keeps the logarithm finite for a bin without power.
    const double left = std::log(power[bin - 1] + 1e-30);
    const double middle = std::log(power[bin] + 1e-30);
    const double right = std::log(power[bin + 1] + 1e-30);
    const double curve = left - 2.0 * middle + right;
    // Only a parabola that opens downwards has a peak. With logs -2, 0 and -1 the curve is -3 and
    // the offset 0.5 * -1 / -3, about 0.17 of a bin towards the stronger right neighbour.
    return curve < 0.0 ? 0.5 * (left - right) / curve : 0.0;
}

}  // namespace

double Spectrum::strongestHzBetween(double lowHz, double highHz) const {
    std::size_t best = 0;
    for (std::size_t bin = 0; bin < power.size(); ++bin) {
        const double hz = bin * binHz;
        // Bin 0 stands for "none found yet", so a band that holds no bin gives 0 Hz.
        if (hz >= lowHz && hz < highHz && (best == 0 || power[bin] > power[best])) {
            best = bin;
        }
    }
    return (static_cast<double>(best) + peakOffset(power, best)) * binHz;
}

std::vector<double> Spectrum::peaksBetween(double lowHz, double highHz, std::size_t count, double spacingHz) const {
    std::vector<std::size_t> candidates;
    for (std::size_t bin = 1; bin + 1 < power.size(); ++bin) {
        const double hz = bin * binHz;
        // The uneven comparisons let a flat top of two equal bins count once, at its right-hand
        // bin.
        if (hz >= lowHz && hz < highHz && power[bin] >= power[bin - 1] && power[bin] > power[bin + 1]) {
            candidates.push_back(bin);
        }
    }
    // Going from strongest to weakest means that of two peaks closer than spacingHz, the weaker
    // one is dropped.
    std::sort(candidates.begin(), candidates.end(),
              [this](std::size_t a, std::size_t b) { return power[a] > power[b]; });
    std::vector<double> peaks;
    for (const std::size_t bin : candidates) {
        const double hz = (static_cast<double>(bin) + peakOffset(power, bin)) * binHz;
        const bool apart =
            std::all_of(peaks.begin(), peaks.end(), [&](double other) { return std::fabs(other - hz) >= spacingHz; });
        if (apart) {
            peaks.push_back(hz);
        }
        if (peaks.size() == count) {
            break;
        }
    }
    // Callers get the peaks by rising frequency, not by strength, and possibly fewer than `count`.
    std::sort(peaks.begin(), peaks.end());
    return peaks;
}

double secondsUntilEnergyShare(const std::vector<float>& samples, int sampleRate, double share) {
    double total = 0.0;
    for (float sample : samples) {
        total += static_cast<double>(sample) * sample;
    }
    double sofar = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sofar += static_cast<double>(samples[i]) * samples[i];
        // Energies 4, 1 and 1 with a share of 0.8 need 4.8, which is reached at the second sample.
        // For silence the first sample already meets 0 >= 0, so the answer is 0.
        if (sofar >= share * total) {
            return static_cast<double>(i) / sampleRate;
        }
    }
    return static_cast<double>(samples.size()) / sampleRate;
}

// Does not check its indices: `end` must not exceed samples.size(). An empty range gives 0.
double rms(const std::vector<float>& samples, std::size_t begin, std::size_t end) {
    double sum = 0.0;
    for (std::size_t i = begin; i < end; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    return end > begin ? std::sqrt(sum / static_cast<double>(end - begin)) : 0.0;
}

double rmsBetween(const std::vector<float>& samples, int sampleRate, double fromSeconds, double toSeconds) {
    return rms(samples, sampleAt(samples, sampleRate, fromSeconds), sampleAt(samples, sampleRate, toSeconds));
}

double onsetSeconds(const std::vector<float>& samples, int sampleRate, double share) {
    float peak = 0.0f;
    for (float sample : samples) {
        peak = std::max(peak, std::fabs(sample));
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The threshold is relative to the peak: with a peak of 0.8 and a share of 0.1, the first
        // sample of at least 0.08 in size, of either sign, marks the onset.
        if (std::fabs(samples[i]) >= share * peak) {
            return static_cast<double>(i) / sampleRate;
        }
    }
    return 0.0;
}

// Compares the segment with itself shifted by each lag in the pitch range; the lag that matches
// best is taken as the period, and its score becomes the clarity.
Pitch pitchOf(const std::vector<float>& samples, int sampleRate, double fromSeconds, double toSeconds, double lowHz,
              double highHz) {
    const std::size_t begin = sampleAt(samples, sampleRate, fromSeconds);
    const std::size_t end = sampleAt(samples, sampleRate, toSeconds);
    // High pitches have short periods: 70 to 220 Hz at 44100 Hz means lags from 200 to 630
    // samples.
    const auto shortest = static_cast<std::size_t>(sampleRate / highHz);
    const auto longest = static_cast<std::size_t>(sampleRate / lowHz);
    double bestScore = -1.0;
    std::size_t bestLag = shortest;
    for (std::size_t lag = shortest; lag <= longest && begin + lag < end; ++lag) {
        double product = 0.0;
        double energy = 0.0;
        for (std::size_t i = begin; i + lag < end; ++i) {
            product += static_cast<double>(samples[i]) * samples[i + lag];
            // Dividing by the mean energy of both stretches keeps the score between -1 and 1,
            // whatever the loudness; an exact repeat scores 1.
            energy += 0.5 * (static_cast<double>(samples[i]) * samples[i] +
                             static_cast<double>(samples[i + lag]) * samples[i + lag]);
        }
        const double score = energy > 0.0 ? product / energy : 0.0;
        // On a tie the shorter lag stays. A periodic sound also matches at twice its period, which
        // would read as an octave too low.
        if (score > bestScore) {
            bestScore = score;
            bestLag = lag;
        }
    }
    // If the segment is too short for even the shortest lag, the clarity stays at -1, so check it
    // before trusting the pitch.
    return {static_cast<double>(sampleRate) / static_cast<double>(bestLag), bestScore};
}
