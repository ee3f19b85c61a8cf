#include "BallShell.h"
#include "Effects.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace effects {

using namespace synth;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The ball presses on the board for a few milliseconds: the crack of its skin comes first,
// the board's modes build up while it pushes.
constexpr float kContactSeconds = 0.004f;

// A framed board, 1.8 m by 1.05 m, held at its edges: mode (m, n) sits at
// ((m/a)^2 + (n/b)^2) times the plate's stiffness. The ball lands a little off the middle, so
// every mode is struck a bit; its pebbled skin touches first with a sharp edge, which shakes
// the board's higher modes too. Those between 250 and 1200 Hz are the board's voice: the
// lower ones only shake the frame and the post, the higher ones the frame soaks up at once.
// The frame and the glass soak up energy at a fixed share per cycle, so a mode dies in a
// fixed number of its own cycles.
constexpr float kPlateAspect = 1.8f / 1.05f;
constexpr float kPlateFundamentalHz = 104.0f;
constexpr float kPlateLossFactor = 0.012f;
constexpr float kStrikeX = 0.46f;
constexpr float kStrikeY = 0.58f;
constexpr float kBoardLowestHz = 250.0f;
constexpr float kBoardHighestHz = 1200.0f;
constexpr float kPlateGain = 0.45f;

std::vector<Partial> plateModes(Noise& noise) {
    std::vector<Partial> modes;
    const float lowest = 1.0f + kPlateAspect * kPlateAspect;
    for (int m = 1; m <= 6; ++m) {
        for (int n = 1; n <= 4; ++n) {
            const float ratio = (m * m + n * n * kPlateAspect * kPlateAspect) / lowest;
            const float hz = kPlateFundamentalHz * ratio;
            if (hz < kBoardLowestHz || hz > kBoardHighestHz) {
                continue;
            }
            const float shape = std::sin(m * kPi * kStrikeX) * std::sin(n * kPi * kStrikeY);
            modes.push_back(
                {hz, kPlateGain * std::fabs(shape), 1.0f / (kPi * kPlateLossFactor * hz), noise.uniform(0.0f, 1.0f)});
        }
    }
    return modes;
}

// The steel rim bolted to the board rings as a thin ring does: its bending modes sit at
// n(n^2-1)/sqrt(n^2+1) for n = 2, 3, ..., far from a harmonic series. The net's hooks and the
// bolts damp it within a tenth of a second.
constexpr float kRingLowestHz = 520.0f;  // n = 3; n = 2 hardly moves with the ring clamped
constexpr float kRingGain = 0.22f;

float ringModeShape(int n) {
    const float nf = static_cast<float>(n);
    return nf * (nf * nf - 1.0f) / std::sqrt(nf * nf + 1.0f);
}

std::vector<Partial> rimModes(Noise& noise) {
    std::vector<Partial> modes;
    for (int n = 3; n <= 7; ++n) {
        const float hz = kRingLowestHz * ringModeShape(n) / ringModeShape(3);
        modes.push_back({hz, kRingGain / static_cast<float>(n - 2), 0.1f / std::sqrt(static_cast<float>(n - 2)),
                         noise.uniform(0.0f, 1.0f)});
    }
    return modes;
}

}  // namespace

// The slap of the ball on the board: the leather's crack, the board's body ringing under it,
// the short steel ring of the rim it carries, and the ball's own shell.
Samples makeBackboardKnock() {
    Samples out(sampleCount(0.5f));
    Noise noise(0xBAC4B0A2u);
    addContactTick(out, noise, 0.0f, 3000.0f, 1.4f);
    addPartials(out, 0.0f, kContactSeconds, plateModes(noise));
    addPartials(out, 0.0f, 0.5f * kContactSeconds, rimModes(noise));
    addShellRing(out, 0.0f, 0.25f, 1.0f);
    return out;
}

}  // namespace effects
