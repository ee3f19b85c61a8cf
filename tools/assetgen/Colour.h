#pragma once

namespace assetgen {

struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;
    constexpr Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
    // Towards `other` by t, alpha kept: a tint thinned with paper, a shade deepened.
    constexpr Colour mixedWith(Colour other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a};
    }
    constexpr Colour darker(double k) const { return {r * (1 - k), g * (1 - k), b * (1 - k), a}; }
};

// One palette for every picture: graphite on warm white paper, with the few
// coloured-pencil tints that the court is later sketched in.
namespace palette {
inline constexpr Colour graphite{0.16, 0.16, 0.19};
inline constexpr Colour paper{0.985, 0.975, 0.95};
inline constexpr Colour white{1, 1, 1};
inline constexpr Colour ballOrange{0.93, 0.52, 0.2};
inline constexpr Colour skin{0.98, 0.84, 0.7};
inline constexpr Colour hairDark{0.25, 0.19, 0.15};
inline constexpr Colour jerseyRed{0.86, 0.27, 0.24};
inline constexpr Colour jerseyBlue{0.27, 0.45, 0.8};
inline constexpr Colour shortsDark{0.25, 0.28, 0.38};
inline constexpr Colour shoeWhite{0.95, 0.95, 0.95};
inline constexpr Colour leafGreen{0.38, 0.62, 0.3};
inline constexpr Colour grassGreen{0.52, 0.74, 0.33};
inline constexpr Colour hedgeGreen{0.27, 0.5, 0.28};
inline constexpr Colour skyBlue{0.62, 0.8, 0.95};
inline constexpr Colour courtClay{0.83, 0.5, 0.36};
// The court's own colours are deep and cool, so that the orange ball and the ginger cat stand
// out from them by lightness as well as by hue.
inline constexpr Colour courtBlue{0.27, 0.4, 0.53};
inline constexpr Colour courtGreen{0.3, 0.48, 0.37};
inline constexpr Colour woodBrown{0.6, 0.42, 0.26};
inline constexpr Colour steelGrey{0.62, 0.64, 0.68};
inline constexpr Colour buttonCream{0.99, 0.93, 0.74};
inline constexpr Colour gaugeYellow{0.98, 0.8, 0.22};
inline constexpr Colour gaugeRed{0.9, 0.3, 0.2};
inline constexpr Colour targetGreen{0.3, 0.75, 0.35};
inline constexpr Colour catGinger{0.95, 0.66, 0.36};
inline constexpr Colour birdBrown{0.62, 0.47, 0.33};
}  // namespace palette

}  // namespace assetgen
