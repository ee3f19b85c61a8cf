#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Colour.h"
#include "Geometry.h"
#include "Rng.h"

namespace assetgen {

// How one pencil line is laid down: a firm pass, a second one that doubles it a little
// off the line, and lighter broken ones; each pass swells and thins with the pressure
// of the hand and takes the grain of the paper.
struct Stroke {
    double width = 2.4;
    double darkness = 0.9;
    Colour ink = palette::graphite;
    int passes = 3;
    double wobble = 1.0;
};

struct Hatch {
    double angle = 45;  // degrees, counter-clockwise from +x
    double spacing = 7;
    double darkness = 0.35;
    double width = 1.1;
    Colour ink = palette::graphite;
    bool cross = false;  // a second, lighter set across the first, for deeper shade
};

// Draws in design coordinates (y up) on one picture's canvas, with strokes jittered
// by a generator seeded from the picture's name: the same picture always comes out
// with the same strokes, whichever thread draws it.
class Pencil {
public:
    Pencil(cairo_t* cr, std::uint64_t seed);
    ~Pencil();
    Pencil(const Pencil&) = delete;
    Pencil& operator=(const Pencil&) = delete;

    cairo_t* cairo() { return cr_; }
    Rng& rng() { return rng_; }

    void polyline(const std::vector<Vec>& points, const Stroke& stroke = {}, bool closed = false);
    void line(Vec a, Vec b, const Stroke& stroke = {});
    void curve(Vec a, Vec c1, Vec c2, Vec b, const Stroke& stroke = {});
    void ellipse(Vec centre, double rx, double ry, const Stroke& stroke = {}, double rotation = 0);
    // Part of an ellipse, angles in degrees counter-clockwise from +x.
    void arc(Vec centre, double rx, double ry, double fromDeg, double toDeg, const Stroke& stroke = {},
             double rotation = 0);

    // Flat paint: backdrops, masks and anything stretched far over the window.
    void fill(const std::vector<Vec>& polygon, Colour colour);
    void fillEllipse(Vec centre, double rx, double ry, Colour colour, double rotation = 0);
    // Coloured pencil: the tint thinned by the paper under a grainy layer of colour
    // and a few strokes that show the hand's direction. Opaque where the colour is.
    void tint(const std::vector<Vec>& polygon, Colour colour);
    void hatch(const std::vector<Vec>& polygon, const Hatch& hatch = {});
    // A filled shape with its pencil outline: the usual way a body part is drawn.
    void shape(const std::vector<Vec>& polygon, Colour colour, const Stroke& stroke = {});
    void blob(Vec centre, double rx, double ry, Colour colour, const Stroke& stroke = {}, double rotation = 0);

    // Hand-written text centred on a point; size in design pixels.
    void text(const std::string& utf8, Vec centre, double size, Colour colour, double rotation = 0);
    double textWidth(const std::string& utf8, double size);

private:
    void strokePass(const std::vector<Vec>& points, const Stroke& stroke, bool closed, int pass);
    void ribbon(const std::vector<Vec>& line, const std::vector<double>& widths, size_t from, size_t to);
    void hatchSet(const std::vector<Vec>& polygon, const Hatch& hatch, double angle, double darkness);
    // Paints the current path through the paper's grain.
    void grainy(Colour colour, cairo_pattern_t* grain);
    cairo_t* cr_;
    Rng rng_;
    cairo_pattern_t* strokeGrain_;
    cairo_pattern_t* tintGrain_;
};

// Outline helpers shared by the drawings.
std::vector<Vec> ellipsePoints(Vec centre, double rx, double ry, double rotation = 0, int count = 48);
std::vector<Vec> rectPoints(double x, double y, double w, double h);
std::vector<Vec> roundedRectPoints(double x, double y, double w, double h, double r);
// A tapered tube from a to b: a limb, a pole, a tail.
std::vector<Vec> capsulePoints(Vec a, Vec b, double ra, double rb);

}  // namespace assetgen
