/*
 * Draws a ball in layers: flat colour, shading and seams cut to the circle, then the outline. Most
 * lengths scale with the radius, so one routine serves small and large balls. The clip lives
 * between a Cairo save and restore.
 */
#include "Ball.h"

namespace assetgen {
namespace {

void clipToCircle(cairo_t* cr, Vec centre, double radius) {
    cairo_new_path(cr);
    cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * std::numbers::pi);
    cairo_clip(cr);
}

}  // namespace

void drawBall(Pencil& p, Vec centre, double radius, double spin) {
    p.fillEllipse(centre, radius, radius, palette::ballOrange);
    cairo_save(p.cairo());
    clipToCircle(p.cairo(), centre, radius);
    // Shade the lower right, as the light comes from the upper left.
    p.hatch(ellipsePoints(centre + Vec{radius * 0.35, -radius * 0.4}, radius * 0.95, radius * 0.8),
            {.angle = 60, .spacing = radius * 0.2, .darkness = 0.3, .width = 1.0});
    Stroke seam{.width = radius * 0.075, .darkness = 0.85, .passes = 1, .wobble = 0.3};
    Vec axis = polar(radius, 90 + spin);
    Vec side = polar(radius, spin);
    p.line(centre - axis * 1.05, centre + axis * 1.05, seam);
    p.line(centre - side * 1.05, centre + side * 1.05, seam);
    // Each side seam is a full circle whose outer part is clipped away. At radius 20 its centre
    // lies 29 out and its radius is 21, so it passes 8 from the middle.
    for (double s : {-1.0, 1.0}) {
        Vec c = centre + side * (1.45 * s);
        p.arc(c, radius * 1.05, radius * 1.05, 0, 360, seam);
    }
    // Lifting the clip first keeps the outer half of the outline.
    cairo_restore(p.cairo());
    p.ellipse(centre, radius, radius, {.width = radius * 0.09, .darkness = 0.95, .wobble = 0.5});
}

}  // namespace assetgen
