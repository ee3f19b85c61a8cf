#include "Spectrum.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>

namespace {

// In-place iterative radix-2 FFT; the size is a power of two.
void fft(std::vector<std::complex<double>>& data)
{
    const std::size_t n = data.size();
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
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(length));
        for (std::size_t i = 0; i < n; i += length) {
            std::complex<double> twiddle = 1.0;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const auto odd = data[i + k + length / 2] * twiddle;
                data[i + k + length / 2] = data[i + k] - odd;
                data[i + k] += odd;
                twiddle *= step;
            }
        }
    }
}

} // namespace

Spectrum averageSpectrum(const std::vector<float>& samples, int sampleRate)
{
    Spectrum spectrum{static_cast<double>(sampleRate) / kSpectrumSize, std::vector<double>(kSpectrumSize / 2)};
    std::vector<std::complex<double>> frame(kSpectrumSize);
    for (std::size_t start = 0; start < samples.size(); start += kSpectrumSize / 2) {
        for (std::size_t i = 0; i < kSpectrumSize; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (kSpectrumSize - 1));
            frame[i] = start + i < samples.size() ? hann * samples[start + i] : 0.0;
        }
        fft(frame);
        for (std::size_t bin = 0; bin < spectrum.power.size(); ++bin) {
            spectrum.power[bin] += std::norm(frame[bin]);
        }
    }
    return spectrum;
}

double Spectrum::centroidHz() const
{
    double weighted = 0.0;
    for (std::size_t bin = 0; bin < power.size(); ++bin) {
        weighted += bin * binHz * power[bin];
    }
    const double total = std::accumulate(power.begin(), power.end(), 0.0);
    return total > 0.0 ? weighted / total : 0.0;
}

double Spectrum::strongestHz() const
{
    return static_cast<double>(std::max_element(power.begin(), power.end()) - power.begin()) * binHz;
}

double Spectrum::shareBetween(double lowHz, double highHz) const
{
    double inside = 0.0;
    for (std::size_t bin = 0; bin < power.size(); ++bin) {
        const double hz = bin * binHz;
        if (hz >= lowHz && hz < highHz) {
            inside += power[bin];
        }
    }
    const double total = std::accumulate(power.begin(), power.end(), 0.0);
    return total > 0.0 ? inside / total : 0.0;
}

double secondsUntilEnergyShare(const std::vector<float>& samples, int sampleRate, double share)
{
    double total = 0.0;
    for (float sample : samples) {
        total += static_cast<double>(sample) * sample;
    }
    double sofar = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sofar += static_cast<double>(samples[i]) * samples[i];
        if (sofar >= share * total) {
            return static_cast<double>(i) / sampleRate;
        }
    }
    return static_cast<double>(samples.size()) / sampleRate;
}

double rms(const std::vector<float>& samples, std::size_t begin, std::size_t end)
{
    double sum = 0.0;
    for (std::size_t i = begin; i < end; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    return end > begin ? std::sqrt(sum / static_cast<double>(end - begin)) : 0.0;
}
