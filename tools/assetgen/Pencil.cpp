/*
 * Draws lines, fills, hatching and text with a hand-made look on a Cairo context. Outlines end in
 * polyline, whose passes resample the points, push them sideways and paint a ribbon of varying
 * width through a paper mask. Filled shapes get flat colour, grain and hatching before their
 * outline. Strokes and hatching draw from one random generator, so adding, removing or reordering
 * calls changes the strokes that follow. Cairo's current path is shared too: ribbon and
 * tracePolygon leave one for the next painting step to use up.
 */
#include "Pencil.h"

#include <algorithm>
#include <cmath>

#include "PenFont.h"

namespace assetgen {
namespace {

constexpr double kResampleStep = 4.0;
constexpr int kGrainSide = 128;

// Cuts each edge into equal steps of at most kResampleStep: an edge 10 long gets 3 steps of 3.33.
// A closed outline has its first point repeated at the end, so the closing edge is cut as well.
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
        for (int s = 1; s <= steps; ++s)
            out.push_back(lerp(a, b, static_cast<double>(s) / steps));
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

// The tooth of the paper as a repeating mask: graphite catches on the ridges and
// skips the hollows. Fibres run mostly along the sheet, so neighbours across are
// alike. `floor` is the coverage of the deepest hollow.
cairo_pattern_t* paperGrain(double floor) {
    // The fixed seed gives the same noise on every call, so two grains differ only by `floor`, and
    // the pencil's own generator is not advanced.
    Rng rng(Rng::seedFromName("paper grain"));
    std::vector<double> noise(kGrainSide * kGrainSide);
    for (double& n : noise)
        n = rng.unit();
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_A8, kGrainSide, kGrainSide);
    cairo_surface_flush(tile);
    unsigned char* data = cairo_image_surface_get_data(tile);
    int stride = cairo_image_surface_get_stride(tile);
    for (int y = 0; y < kGrainSide; ++y)
        for (int x = 0; x < kGrainSide; ++x) {
            // Neighbours wrap round the row, so the blur shows no seam where the tile repeats
            // sideways.
            auto at = [&](int dx) { return noise[y * kGrainSide + (x + dx + kGrainSide) % kGrainSide]; };
            double ridge = 0.5 * at(0) + 0.25 * (at(-1) + at(1));  // 0.25 .. 0.75 mostly
            // A ridge of 0.2 gives `floor` and one of 0.8 gives full cover. With floor 0.5, a
            // ridge of 0.5 gives 0.75, stored as 191.
            double cover = std::clamp(floor + (1 - floor) * (ridge - 0.2) / 0.6, 0.0, 1.0);
            data[y * stride + x] = static_cast<unsigned char>(std::lround(cover * 255));
        }
    cairo_surface_mark_dirty(tile);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
    // The pattern holds its own reference to the tile, so only this function's reference is
    // dropped.
    cairo_surface_destroy(tile);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    return pattern;
}

// How hard the hand presses along a line: slow swells, thinner where the point lands
// and lifts off.
struct Pressure {
    double phase, frequency, phase2;
    double at(double travelled, double total) const {
        double swell = 0.8 + 0.14 * std::sin(phase + travelled * frequency) +
                       0.08 * std::sin(phase2 + travelled * frequency * 2.7);
        double taper = std::min(10.0, total / 3);
        double fromEnd = std::min(travelled, total - travelled);
        double lift = taper > 0 ? std::clamp(0.35 + 0.65 * fromEnd / taper, 0.35, 1.0) : 1.0;
        return swell * lift;
    }
};

}  // namespace

// The context is borrowed and has to outlive the pencil; the destructor releases only the two
// grain patterns.
Pencil::Pencil(cairo_t* cr, std::uint64_t seed) :
    cr_(cr), rng_(seed), strokeGrain_(paperGrain(0.5)), tintGrain_(paperGrain(0.55)) {
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
}

Pencil::~Pencil() {
    cairo_pattern_destroy(strokeGrain_);
    cairo_pattern_destroy(tintGrain_);
}

void Pencil::grainy(Colour colour, cairo_pattern_t* grain) {
    cairo_save(cr_);
    // Clipping uses up the current path, and the restore brings back the old clip but not the
    // path. A caller that needs the outline again must trace or copy it first, as tint and text
    // do.
    cairo_clip(cr_);
    setColour(cr_, colour);
    cairo_mask(cr_, grain);
    cairo_restore(cr_);
}

// One stretch of a pass as a filled outline whose width follows the pressure.
void Pencil::ribbon(const std::vector<Vec>& line, const std::vector<double>& widths, size_t from, size_t to) {
    // `to` is exclusive, and a stretch of fewer than two points has no direction to give it width.
    if (to <= from + 1) return;
    cairo_new_path(cr_);
    // The direction at a point runs between its neighbours, which smooths the width round bends.
    // At the ends of the stretch the point itself stands in for the missing neighbour.
    auto sideOf = [&](size_t i) {
        Vec before = line[i > from ? i - 1 : i];
        Vec after = line[i + 1 < to ? i + 1 : i];
        return perpendicular(normalized(after - before)) * (widths[i] / 2);
    };
    for (size_t i = from; i < to; ++i) {
        Vec p = line[i] + sideOf(i);
        if (i == from)
            cairo_move_to(cr_, p.x, p.y);
        else
            cairo_line_to(cr_, p.x, p.y);
    }
    // Returns along the other side to close the outline. Testing before the decrement lets the
    // unsigned index reach `from`, even 0, without wrapping.
    for (size_t i = to; i-- > from;) {
        Vec p = line[i] - sideOf(i);
        cairo_line_to(cr_, p.x, p.y);
    }
    cairo_close_path(cr_);
}

// Pass 0 is firm, pass 1 doubles it, and later ones are light and broken. The points are
// resampled, extended if open, then shifted sideways, and the widths are taken from the distance
// travelled.
void Pencil::strokePass(const std::vector<Vec>& points, const Stroke& stroke, bool closed, int pass) {
    std::vector<Vec> pts = resample(points, closed);
    if (pts.size() < 2) return;
    const bool firm = pass == 0;
    const bool doubling = pass == 1;
    double phase = rng_.range(0, 6.283);
    // The firm pass follows the line closely; the doubling one runs beside it, as a
    // hand going over a line again never lands on it; the light ones stray further.
    double amplitude = stroke.wobble * (firm ? rng_.range(0.2, 0.6) : rng_.range(0.7, 1.6));
    // Radians for each unit travelled, so one full wave takes roughly 126 to 314 units.
    double frequency = rng_.range(0.02, 0.05);
    double side = rng_.unit() < 0.5 ? -1.0 : 1.0;
    // Wide strokes drift further, so the doubling still shows beside the firm line: at width 10
    // and wobble 1 the factor is 3.5 and the doubling pass sits 2.1 to 4.9 units to one side.
    double drift = firm ? stroke.wobble * rng_.jitter(0.3)
                        : side * stroke.wobble * (doubling ? rng_.range(0.6, 1.4) : rng_.range(0.2, 1.2)) *
                              std::max(1.0, stroke.width * 0.35);
    // A sketched line overshoots where it starts and ends; the doubling pass more so.
    if (!closed) {
        double reach = stroke.wobble * (firm ? rng_.range(1.0, 3.5) : rng_.range(2.0, 6.0));
        Vec startDir = normalized(pts[0] - pts[1]);
        Vec endDir = normalized(pts.back() - pts[pts.size() - 2]);
        pts.insert(pts.begin(), pts[0] + startDir * (reach * rng_.range(0.5, 1.0)));
        pts.push_back(pts.back() + endDir * (reach * rng_.range(0.5, 1.0)));
    }
    std::vector<Vec> line(pts.size());
    std::vector<double> along(pts.size(), 0);
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i > 0) along[i] = along[i - 1] + length(pts[i] - pts[i - 1]);
        // The last point has no next one and borrows the direction of the segment before it; the
        // size check at the top ensures there is one.
        Vec dir = i + 1 < pts.size() ? pts[i + 1] - pts[i] : pts[i] - pts[i - 1];
        double offset = amplitude * std::sin(phase + along[i] * frequency) + drift;
        line[i] = pts[i] + perpendicular(normalized(dir)) * offset;
    }
    Pressure pressure{rng_.range(0, 6.283), rng_.range(0.03, 0.08), rng_.range(0, 6.283)};
    double width = stroke.width * (firm ? 1.1 : rng_.range(0.5, 0.75));
    std::vector<double> widths(pts.size());
    for (size_t i = 0; i < pts.size(); ++i)
        widths[i] = width * pressure.at(along[i], along.back());
    double alpha = stroke.darkness * (firm       ? rng_.range(0.85, 1.0)
                                      : doubling ? rng_.range(0.4, 0.55)
                                                 : rng_.range(0.18, 0.3));
    Colour ink = stroke.ink.withAlpha(std::min(1.0, alpha * stroke.ink.a));
    if (firm || doubling) {
        // The whole line is masked once, so neighbouring stretches do not overlap and darken at
        // joints.
        ribbon(line, widths, 0, line.size());
        grainy(ink, strokeGrain_);
        return;
    }
    // The light passes skip where the lead lifts off the paper.
    for (size_t from = 0; from + 1 < line.size();) {
        // Counts resampled points, not units, and grows with the stroke: at width 6 the factor is
        // 3, giving runs of about 12 to 42 points.
        size_t run = static_cast<size_t>(rng_.range(4, 14) * std::max(1.0, stroke.width / 2));
        size_t to = std::min(line.size(), from + run);
        ribbon(line, widths, from, to);
        grainy(ink, strokeGrain_);
        // `to` was not drawn, so starting at least one point past it leaves a gap of two steps or
        // more.
        from = to + static_cast<size_t>(rng_.range(1, 3));
    }
}

// The pass number selects the kind of line, so one pass gives only the firm line and zero passes
// draw nothing.
void Pencil::polyline(const std::vector<Vec>& points, const Stroke& stroke, bool closed) {
    for (int pass = 0; pass < stroke.passes; ++pass)
        strokePass(points, stroke, closed, pass);
}

void Pencil::line(Vec a, Vec b, const Stroke& stroke) { polyline({a, b}, stroke); }

// Samples a cubic Bézier curve at 25 points, ends included. The four weights add up to 1; halfway
// along they are 1/8, 3/8, 3/8 and 1/8.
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
    // The count follows the size and the span: a full circle of radius 50 gets 90 segments of
    // about 3.5 units. Small arcs keep at least 8, and abs lets an arc run clockwise.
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

// Relies on hatch to have set the clip, because the lines run past the polygon, and to have
// refused an empty one.
void Pencil::hatchSet(const std::vector<Vec>& polygon, const Hatch& h, double angle, double darkness) {
    double minX = polygon[0].x, maxX = minX, minY = polygon[0].y, maxY = minY;
    for (Vec p : polygon) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    Vec centre{(minX + maxX) / 2, (minY + maxY) / 2};
    // Half the box's diagonal plus a margin covers the box at any angle: a 30 by 40 box gives 25 +
    // 4 = 29.
    double reach = std::hypot(maxX - minX, maxY - minY) / 2 + 4;
    Vec along = polar(1, angle);
    Vec across = perpendicular(along);
    Stroke s{.width = h.width, .darkness = darkness, .ink = h.ink, .passes = 1, .wobble = 0.6};
    // The spacing must be above zero, or `d` would never pass `reach` and the loop would not end.
    for (double d = -reach; d <= reach; d += h.spacing * rng_.range(0.8, 1.2)) {
        Vec mid = centre + across * d + along * rng_.jitter(reach * 0.1);
        double a = reach * rng_.range(0.9, 1.05);
        line(mid - along * a, mid + along * (a * rng_.range(0.9, 1.05)), s);
    }
}

void Pencil::hatch(const std::vector<Vec>& polygon, const Hatch& h) {
    if (polygon.size() < 3) return;
    cairo_save(cr_);
    tracePolygon(cr_, polygon);
    // This clip holds for both sets of lines; the clip grainy adds for each line narrows it
    // further and is undone on its own.
    cairo_clip(cr_);
    hatchSet(polygon, h, h.angle, h.darkness);
    if (h.cross) hatchSet(polygon, h, h.angle + 82, h.darkness * 0.7);
    cairo_restore(cr_);
}

void Pencil::tint(const std::vector<Vec>& polygon, Colour c) {
    if (polygon.size() < 3) return;
    fill(polygon, c.mixedWith(palette::paper, 0.4));
    // Filling used up the path, so the polygon is traced again for the grain layer.
    tracePolygon(cr_, polygon);
    grainy(c.withAlpha(c.a * 0.8), tintGrain_);
    hatch(polygon, {.angle = 62 + rng_.jitter(6), .spacing = 5, .darkness = 0.22, .width = 1.6, .ink = c.darker(0.25)});
}

// The outline comes after the tint, which would otherwise cover its inner half.
void Pencil::shape(const std::vector<Vec>& polygon, Colour colour, const Stroke& stroke) {
    tint(polygon, colour);
    polyline(polygon, stroke, true);
}

// Unlike shape, the outline is an open loop that overlaps its start, while the tint fills the
// exact ellipse.
void Pencil::blob(Vec centre, double rx, double ry, Colour colour, const Stroke& stroke, double rotation) {
    tint(ellipsePoints(centre, rx, ry, rotation), colour);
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
    // Puts the middle of the inked box, not the baseline origin, on the centre: a bearing of 2 and
    // a width of 40 start the text at -22.
    cairo_move_to(cr_, -ext.x_bearing - ext.width / 2, -ext.y_bearing - ext.height / 2);
    cairo_text_path(cr_, utf8.c_str());
    // grainy uses up the path, so the letters are copied for the stroke that follows.
    cairo_path_t* letters = cairo_copy_path(cr_);
    grainy(colour, tintGrain_);
    // A second, lighter pass makes the letters look pressed in with a soft pencil.
    cairo_new_path(cr_);
    cairo_append_path(cr_, letters);
    cairo_path_destroy(letters);
    setColour(cr_, colour.withAlpha(colour.a * 0.35));
    cairo_set_line_width(cr_, size * 0.025);
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

// Measures the ink rather than the advance, so trailing spaces do not count.
double Pencil::textWidth(const std::string& utf8, double size) {
    cairo_save(cr_);
    cairo_set_font_face(cr_, penFontFace());
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr_, utf8.c_str(), &ext);
    cairo_restore(cr_);
    return ext.width;
}

// The first point is not repeated at the end, so the caller has to close the outline. The default
// 48 points lie 7.5 degrees apart.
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

// Joins four quarter arcs of 7 points, 15 degrees apart, counter-clockwise with y up; the straight
// sides come from linking one arc to the next. `r` should be at most half the shorter side, or the
// corner centres pass each other.
std::vector<Vec> roundedRectPoints(double x, double y, double w, double h, double r) {
    std::vector<Vec> pts;
    const Vec corners[4] = {{x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
    const double startAngles[4] = {-90, 0, 90, 180};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= 6; ++i)
            pts.push_back(corners[c] + polar(r, startAngles[c] + 15.0 * i));
    return pts;
}

// Half a circle round b, then half round a, 9 points each; the links between them form the sides.
// If a and b coincide the angle is 0 and the halves still close up.
std::vector<Vec> capsulePoints(Vec a, Vec b, double ra, double rb) {
    Vec dir = b - a;
    double angle = std::atan2(dir.y, dir.x) * 180 / std::numbers::pi;
    std::vector<Vec> pts;
    for (int i = 0; i <= 8; ++i)
        pts.push_back(b + polar(rb, angle - 90 + 22.5 * i));
    for (int i = 0; i <= 8; ++i)
        pts.push_back(a + polar(ra, angle + 90 + 22.5 * i));
    return pts;
}

}  // namespace assetgen
