#include "GroundShadow.h"

#include <algorithm>

namespace assetgen {

namespace {

// Height of the feet at which the shadow has shrunk to half.
constexpr double kHalvingLift = 60;
// The court is seen from a little above: a shadow is some six times longer than deep.
constexpr double kFlatness = 0.17;

}  // namespace

void drawGroundShadow(Pencil& p, Vec feet, double halfWidth, double lift) {
    const double size = 1.0 / (1.0 + std::max(lift, 0.0) / kHalvingLift);
    const double rx = halfWidth * (0.55 + 0.45 * size);
    const double ry = halfWidth * kFlatness * size + 1.5;
    const auto outline = ellipsePoints(feet + Vec{0, ry + 0.5}, rx, ry);
    p.fill(outline, palette::graphite.withAlpha(0.2 * size));
    p.hatch(outline, {.angle = 12, .spacing = 4, .darkness = 0.42 * size, .width = 1.0});
}

}  // namespace assetgen
