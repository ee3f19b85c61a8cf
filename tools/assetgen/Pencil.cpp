#include "Pencil.h"

#include <algorithm>
#include <cmath>

#include "PenFont.h"

namespace assetgen {
namespace {

constexpr double kResampleStep = 5.0;

std::vector<Vec> resample(const std::vector<Vec>& points, bool closed) {
    std::vector<Vec> out;
    if (points.empty()) return out;
    std::vector<Vec> src = points;
    if (closed) src.push_back(points.front());
    out.push_back(src.front());
    for (size_t i = 1; i < src.size(); ++i) {
        Vec a = src[i - 1];
        Vec b = src[i];
        double len = length(b - a);
        int steps = std::max(1, static_cast<int>(std::ceil(len / kResampleStep)));
        for (int s = 1; s <= steps; ++s) out.push_back(lerp(a, b, static_cast<double>(s) / steps));
    }
    return out;
}

void setColour(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void tracePolygon(cairo_t* cr, const std::vector<Vec>& polygon) {
    cairo_new_path(cr);
    for (size_t i = 0; i < polygon.size(); ++i) {
        if (i == 0)
            cairo_move_to(cr, polygon[i].x, polygon[i].y);
        else
            cairo_line_to(cr, polygon[i].x, polygon[i].y);
    }
    cairo_close_path(cr);
}

}  // namespace

Pencil::Pencil(cairo_t* cr, std::uint64_t seed) : cr_(cr), rng_(seed) {
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
}

void Pencil::strokePass(const std::vector<Vec>& points, const Stroke& stroke, bool closed, int pass) {
    std::vector<Vec> pts = resample(points, closed);
    if (pts.size() < 2) return;
    double phase = rng_.range(0, 6.283);
    // The first pass follows the line closely; the lighter ones stray a little, as
    // a hand going over a line again never lands exactly on it.
    double amplitude = stroke.wobble * (pass == 0 ? rng_.range(0.2, 0.6) : rng_.range(0.8, 1.8));
    double frequency = rng_.range(0.02, 0.05);
    double drift = stroke.wobble * rng_.jitter(pass == 0 ? 0.3 : 1.0);
    // A sketched line overshoots a little where it starts and ends.
    Vec startDir = normalized(pts[0] - pts[1]);
    Vec endDir = normalized(pts.back() - pts[pts.size() - 2]);
    if (!closed) {
        pts.insert(pts.begin(), pts[0] + startDir * (stroke.wobble * rng_.range(0.5, 2.5)));
        pts.push_back(pts.back() + endDir * (stroke.wobble * rng_.range(0.5, 2.5)));
    }
    cairo_new_path(cr_);
    double travelled = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        Vec dir = i + 1 < pts.size() ? pts[i + 1] - pts[i] : pts[i] - pts[i - 1];
        if (i > 0) travelled += length(pts[i] - pts[i - 1]);
        Vec normal = perpendicular(normalized(dir));
        double offset = amplitude * std::sin(phase + travelled * frequency) + drift;
        Vec p = pts[i] + normal * offset;
        if (i == 0)
            cairo_move_to(cr_, p.x, p.y);
        else
            cairo_line_to(cr_, p.x, p.y);
    }
    double alpha = stroke.darkness * (pass == 0 ? rng_.range(0.78, 0.92) : rng_.range(0.22, 0.4));
    setColour(cr_, stroke.ink.withAlpha(std::min(1.0, alpha * stroke.ink.a)));
    cairo_set_line_width(cr_, stroke.width * (pass == 0 ? 1.0 : rng_.range(0.45, 0.75)));
    if (pass > 0) {
        // Graphite skips on the paper's grain: the lighter passes break up.
        double dashes[2] = {rng_.range(8, 26) * stroke.width / 2, rng_.range(1.5, 4) * stroke.width / 2};
        cairo_set_dash(cr_, dashes, 2, rng_.range(0, 10));
    }
    cairo_stroke(cr_);
    cairo_set_dash(cr_, nullptr, 0, 0);
}

void Pencil::polyline(const std::vector<Vec>& points, const Stroke& stroke, bool closed) {
    for (int pass = 0; pass < stroke.passes; ++pass) strokePass(points, stroke, closed, pass);
}

void Pencil::line(Vec a, Vec b, const Stroke& stroke) { polyline({a, b}, stroke); }

void Pencil::curve(Vec a, Vec c1, Vec c2, Vec b, const Stroke& stroke) {
    std::vector<Vec> pts;
    constexpr int kSteps = 24;
    for (int i = 0; i <= kSteps; ++i) {
        double t = static_cast<double>(i) / kSteps;
        double u = 1 - t;
        pts.push_back(a * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + b * (t * t * t));
    }
    polyline(pts, stroke);
}

void Pencil::ellipse(Vec centre, double rx, double ry, const Stroke& stroke, double rotation) {
    // Start anywhere and run a little past the start, as a hand closes a loop.
    double start = rng_.range(0, 360);
    double overlap = rng_.range(8, 25);
    arc(centre, rx, ry, start, start + 360 + overlap, stroke, rotation);
}

void Pencil::arc(Vec centre, double rx, double ry, double fromDeg, double toDeg, const Stroke& stroke,
                 double rotation) {
    int count = std::max(8, static_cast<int>(std::abs(toDeg - fromDeg) / 360.0 * (rx + ry) * 0.9));
    std::vector<Vec> pts;
    double c = std::cos(radians(rotation));
    double s = std::sin(radians(rotation));
    for (int i = 0; i <= count; ++i) {
        double t = radians(lerp(fromDeg, toDeg, static_cast<double>(i) / count));
        double x = rx * std::cos(t);
        double y = ry * std::sin(t);
        pts.push_back({centre.x + x * c - y * s, centre.y + x * s + y * c});
    }
    polyline(pts, stroke);
}

void Pencil::fill(const std::vector<Vec>& polygon, Colour colour) {
    if (polygon.size() < 3) return;
    tracePolygon(cr_, polygon);
    setColour(cr_, colour);
    cairo_fill(cr_);
}

void Pencil::fillEllipse(Vec centre, double rx, double ry, Colour colour, double rotation) {
    fill(ellipsePoints(centre, rx, ry, rotation), colour);
}

void Pencil::hatch(const std::vector<Vec>& polygon, const Hatch& h) {
    if (polygon.size() < 3) return;
    double minX = polygon[0].x, maxX = minX, minY = polygon[0].y, maxY = minY;
    for (Vec p : polygon) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    cairo_save(cr_);
    tracePolygon(cr_, polygon);
    cairo_clip(cr_);
    Vec centre{(minX + maxX) / 2, (minY + maxY) / 2};
    double reach = std::hypot(maxX - minX, maxY - minY) / 2 + 4;
    Vec along = polar(1, h.angle);
    Vec across = perpendicular(along);
    Stroke s{.width = h.width, .darkness = h.darkness, .ink = h.ink, .passes = 1, .wobble = 0.6};
    for (double d = -reach; d <= reach; d += h.spacing * rng_.range(0.85, 1.15)) {
        Vec mid = centre + across * d;
        double a = reach * rng_.range(0.9, 1.0);
        line(mid - along * a, mid + along * a, s);
    }
    cairo_restore(cr_);
}

void Pencil::shape(const std::vector<Vec>& polygon, Colour colour, const Stroke& stroke) {
    fill(polygon, colour);
    polyline(polygon, stroke, true);
}

void Pencil::blob(Vec centre, double rx, double ry, Colour colour, const Stroke& stroke, double rotation) {
    fillEllipse(centre, rx, ry, colour, rotation);
    ellipse(centre, rx, ry, stroke, rotation);
}

void Pencil::text(const std::string& utf8, Vec centre, double size, Colour colour, double rotation) {
    cairo_save(cr_);
    cairo_set_font_face(cr_, penFontFace());
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr_, utf8.c_str(), &ext);
    cairo_translate(cr_, centre.x, centre.y);
    cairo_rotate(cr_, radians(rotation));
    cairo_scale(cr_, 1, -1);  // glyphs are drawn in the canvas's y-down sense
    cairo_move_to(cr_, -ext.x_bearing - ext.width / 2, -ext.y_bearing - ext.height / 2);
    cairo_text_path(cr_, utf8.c_str());
    setColour(cr_, colour);
    cairo_fill_preserve(cr_);
    // A second, lighter pass makes the letters look pressed in with a soft pencil.
    setColour(cr_, colour.withAlpha(colour.a * 0.35));
    cairo_set_line_width(cr_, size * 0.025);
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

double Pencil::textWidth(const std::string& utf8, double size) {
    cairo_save(cr_);
    cairo_set_font_face(cr_, penFontFace());
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr_, utf8.c_str(), &ext);
    cairo_restore(cr_);
    return ext.width;
}

std::vector<Vec> ellipsePoints(Vec centre, double rx, double ry, double rotation, int count) {
    std::vector<Vec> pts;
    double c = std::cos(radians(rotation));
    double s = std::sin(radians(rotation));
    for (int i = 0; i < count; ++i) {
        double t = 2 * std::numbers::pi * i / count;
        double x = rx * std::cos(t);
        double y = ry * std::sin(t);
        pts.push_back({centre.x + x * c - y * s, centre.y + x * s + y * c});
    }
    return pts;
}

std::vector<Vec> rectPoints(double x, double y, double w, double h) {
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

std::vector<Vec> roundedRectPoints(double x, double y, double w, double h, double r) {
    std::vector<Vec> pts;
    const Vec corners[4] = {{x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
    const double startAngles[4] = {-90, 0, 90, 180};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= 6; ++i) pts.push_back(corners[c] + polar(r, startAngles[c] + 15.0 * i));
    return pts;
}

std::vector<Vec> capsulePoints(Vec a, Vec b, double ra, double rb) {
    Vec dir = b - a;
    double angle = std::atan2(dir.y, dir.x) * 180 / std::numbers::pi;
    std::vector<Vec> pts;
    for (int i = 0; i <= 8; ++i) pts.push_back(b + polar(rb, angle - 90 + 22.5 * i));
    for (int i = 0; i <= 8; ++i) pts.push_back(a + polar(ra, angle + 90 + 22.5 * i));
    return pts;
}

}  // namespace assetgen
