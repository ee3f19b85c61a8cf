#include "Effects.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace effects {

using namespace synth;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The ball presses on the board for a few milliseconds; so long a push cannot shake the
// board's high modes, which is what makes the knock dull.
constexpr float kContactSeconds = 0.005f;

// Spectrum of a half-sine push lasting `kContactSeconds`, 1 at 0 Hz.
float contactSpectrum(float hz) {
    const float x = 2.0f * hz * kContactSeconds;
    if (std::fabs(1.0f - x * x) < 1e-3f) {
        return kPi / 4.0f;
    }
    return std::fabs(std::cos(0.5f * kPi * x) / (1.0f - x * x));
}

// A framed board, 1.8 m by 1.05 m, held at its edges: mode (m, n) sits at
// ((m/a)^2 + (n/b)^2) times the plate's stiffness. The ball lands a little off the middle, so
// every mode is struck a bit. The frame and the glass or wood soak up energy at a fixed share
// per cycle, so a mode dies in a fixed number of its own cycles.
constexpr float kPlateAspect = 1.8f / 1.05f;
constexpr float kPlateFundamentalHz = 104.0f;
constexpr float kPlateLossFactor = 0.055f;
constexpr float kStrikeX = 0.46f;
constexpr float kStrikeY = 0.58f;

std::vector<Partial> plateModes() {
    std::vector<Partial> modes;
    const float lowest = 1.0f + kPlateAspect * kPlateAspect;
    for (int m = 1; m <= 4; ++m) {
        for (int n = 1; n <= 3; ++n) {
            const float ratio = (m * m + n * n * kPlateAspect * kPlateAspect) / lowest;
            const float hz = kPlateFundamentalHz * ratio;
            if (hz > 900.0f) {
                continue;
            }
            const float shape = std::sin(m * kPi * kStrikeX) * std::sin(n * kPi * kStrikeY);
            modes.push_back({hz, std::fabs(shape) * contactSpectrum(hz) / ratio, 1.0f / (kPi * kPlateLossFactor * hz)});
        }
    }
    return modes;
}

// The steel rim bolted to the board rings as a thin ring does: its bending modes sit at
// n(n^2-1)/sqrt(n^2+1) for n = 2, 3, ..., far from a harmonic series. The net's hooks and the
// bolts damp it within a tenth of a second.
constexpr float kRingLowestHz = 520.0f;  // n = 3; n = 2 hardly moves with the ring clamped
constexpr float kRingGain = 0.09f;

float ringModeShape(int n) {
    const float nf = static_cast<float>(n);
    return nf * (nf * nf - 1.0f) / std::sqrt(nf * nf + 1.0f);
}

std::vector<Partial> rimModes() {
    std::vector<Partial> modes;
    for (int n = 3; n <= 7; ++n) {
        const float hz = kRingLowestHz * ringModeShape(n) / ringModeShape(3);
        modes.push_back({hz, kRingGain / static_cast<float>(n - 2), 0.07f / std::sqrt(static_cast<float>(n - 2))});
    }
    return modes;
}

}  // namespace

// A dull knock of the board's own body, with the short steel ring of the rim it carries.
Samples makeBackboardKnock() {
    Samples out(sampleCount(0.4f));
    addPartials(out, 0.0f, kContactSeconds, plateModes());
    addPartials(out, 0.0f, 0.001f, rimModes());

    // The slap of the leather on the surface, no brighter than the push allows.
    Noise noise(0xBAC4B0A2u);
    addNoiseBand(out, noise,
                 {.start = 0.0f,
                  .duration = 0.04f,
                  .q = 0.8f,
                  .centreHz = [](float) { return 420.0f; },
                  .envelope = [](float t) { return attackDecay(t, 0.001f, 0.006f); },
                  .gain = 0.5f});
    return out;
}

}  // namespace effects
