#pragma once

#include <vector>

// Average power spectrum of a mono signal, in bins of sampleRate / kSpectrumSize Hz.
inline constexpr int kSpectrumSize = 4096;

struct Spectrum {
    double binHz = 0.0;
    std::vector<double> power;  // kSpectrumSize / 2 bins

    double centroidHz() const;
    double strongestHz() const;
    // Share of the power between the two frequencies.
    double shareBetween(double lowHz, double highHz) const;
    // The strongest frequency between the two, placed between bins by the peak's shape.
    double strongestHzBetween(double lowHz, double highHz) const;
    // Up to `count` of the strongest local peaks between the two frequencies, at least
    // `spacingHz` apart, from low to high.
    std::vector<double> peaksBetween(double lowHz, double highHz, std::size_t count, double spacingHz) const;
};

Spectrum averageSpectrum(const std::vector<float>& samples, int sampleRate);

// Power spectrum of the stretch from `fromSeconds` to `toSeconds`, one window over all of it,
// finely resolved by padding.
Spectrum segmentSpectrum(const std::vector<float>& samples, int sampleRate, double fromSeconds, double toSeconds);

// Time of the first sample that reaches `share` of the loudest one: where the sound starts,
// whatever silence the decoder put in front of it.
double onsetSeconds(const std::vector<float>& samples, int sampleRate, double share);

// Pitch of the stretch by autocorrelation, searched between the two frequencies, and how
// clearly the stretch repeats at that period: near 1 for a steady voice, near 0 for breath.
struct Pitch {
    double hz = 0.0;
    double clarity = 0.0;
};
Pitch pitchOf(const std::vector<float>& samples, int sampleRate, double fromSeconds, double toSeconds, double lowHz,
              double highHz);

// Time by which `share` of the signal's energy has gone by.
double secondsUntilEnergyShare(const std::vector<float>& samples, int sampleRate, double share);

double rms(const std::vector<float>& samples, std::size_t begin, std::size_t end);
// Root mean square of the stretch between the two times.
double rmsBetween(const std::vector<float>& samples, int sampleRate, double fromSeconds, double toSeconds);
