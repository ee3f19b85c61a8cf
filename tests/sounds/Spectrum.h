#pragma once

#include <vector>

// Average power spectrum of a mono signal, in bins of sampleRate / kSpectrumSize Hz.
inline constexpr int kSpectrumSize = 4096;

struct Spectrum {
    double binHz = 0.0;
    std::vector<double> power; // kSpectrumSize / 2 bins

    double centroidHz() const;
    double strongestHz() const;
    // Share of the power between the two frequencies.
    double shareBetween(double lowHz, double highHz) const;
};

Spectrum averageSpectrum(const std::vector<float>& samples, int sampleRate);

// Time by which `share` of the signal's energy has gone by.
double secondsUntilEnergyShare(const std::vector<float>& samples, int sampleRate, double share);

double rms(const std::vector<float>& samples, std::size_t begin, std::size_t end);
