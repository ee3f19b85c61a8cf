/*
 * Gives the drawing code its small vector arithmetic, with angles taken in degrees and turned to
 * radians just before the trigonometry.
 */
#pragma once
#include <cmath>
#include <numbers>

namespace assetgen {

// A point or offset in design pixels, y up.
struct Vec {
    double x = 0;
    double y = 0;
};

inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, double k) { return {a.x * k, a.y * k}; }
inline double length(Vec a) { return std::hypot(a.x, a.y); }
inline Vec lerp(Vec a, Vec b, double t) { return a + (b - a) * t; }
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }
inline double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
inline Vec polar(double len, double degrees) {
    return {len * std::cos(radians(degrees)), len * std::sin(radians(degrees))};
}
inline Vec normalized(Vec a) {
    double l = length(a);
    // Points that coincide give a zero vector instead of a division by zero, so offsets built on
    // it vanish.
    return l > 1e-9 ? a * (1.0 / l) : Vec{0, 0};
}
// A quarter turn counter-clockwise with y up: (1, 0) becomes (0, 1).
inline Vec perpendicular(Vec a) { return {-a.y, a.x}; }

}  // namespace assetgen
