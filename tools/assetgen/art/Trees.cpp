// The park's trees behind the fence (scenery event 6): a row of trees of five kinds
// (broad spreading crowns, small round ones, narrow columns, conifers and birches), of
// different heights and sizes and irregularly spaced, in front of a low line of far bushes.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Art.h"

namespace assetgen {
namespace {

constexpr double kFoot = 580;          // design y where the trunks stand, hidden in the far bushes
constexpr double kCrownCeiling = 894;  // a pencil line's width under the picture's top edge
constexpr double kRowEnd = 1956;       // the picture's width

struct Range {
    double lo;
    double hi;
};

struct TreeKind {
    Range halfWidth;  // of the crown's outline
    Range halfHeight;
    Range middle;       // design y of the crown's centre
    double lump;        // radius of a clump of leaves, share of the crown's smaller half-axis
    double trunkWidth;  // at the foot
    Colour leaves;
    Colour bark;
    bool tiered;    // a conifer: tiers of needles instead of clumps of leaves
    bool paleBark;  // a birch: white bark with dark marks
};

constexpr Colour kYoungLeaves{0.52, 0.7, 0.3};
constexpr Colour kRoundLeaves = palette::leafGreen.mixedWith(kYoungLeaves, 0.5);
constexpr Colour kColumnLeaves = palette::hedgeGreen.mixedWith(palette::leafGreen, 0.45);
constexpr Colour kNeedles{0.2, 0.42, 0.34};
constexpr Colour kBirchBark{0.93, 0.91, 0.86};

// Spreading, small and round, column, conifer, birch.
constexpr TreeKind kKinds[] = {
    {{104, 134}, {68, 86}, {770, 800}, 0.46, 21, palette::leafGreen, palette::woodBrown, false, false},
    {{48, 64}, {44, 56}, {686, 716}, 0.5, 12, kRoundLeaves, palette::woodBrown, false, false},
    {{30, 40}, {104, 120}, {762, 780}, 0.8, 12, kColumnLeaves, palette::woodBrown.darker(0.1), false, false},
    {{50, 68}, {108, 128}, {738, 762}, 0, 14, kNeedles, palette::woodBrown.darker(0.25), true, false},
    {{56, 74}, {72, 88}, {748, 780}, 0.3, 11, kYoungLeaves, kBirchBark, false, true},
};
// The spreading kind is listed twice: most of a park's trees are broad ones.
constexpr int kKindDraw[] = {0, 0, 1, 2, 3, 4};

struct Tree {
    const TreeKind* kind;
    Vec crown;  // centre
    double rx;
    double ry;
    double lean;  // of the trunk's top, design pixels
    Colour leaves;
};

Tree makeTree(Rng& layout, const TreeKind& kind, double x) {
    Tree t{&kind,
           {x, layout.range(kind.middle.lo, kind.middle.hi)},
           layout.range(kind.halfWidth.lo, kind.halfWidth.hi),
           layout.range(kind.halfHeight.lo, kind.halfHeight.hi),
           layout.jitter(kind.tiered ? 1 : 8),
           kind.leaves.mixedWith(kYoungLeaves, layout.range(0, 0.2))};
    t.ry = std::min(t.ry, kCrownCeiling - t.crown.y);
    return t;
}

// The row from left to right: never the same kind twice running, neighbours now
// overlapping, now apart, and now and then a wide gap where the town shows through.
std::vector<Tree> layoutRow() {
    Rng layout(Rng::seedFromName("tree layout"));
    std::vector<Tree> row;
    const TreeKind* last = nullptr;
    double right = layout.range(-60, -20);  // the right edge of the crown before
    while (right < kRowEnd) {
        const TreeKind* kind = &kKinds[kKindDraw[layout.integer(0, std::size(kKindDraw) - 1)]];
        if (kind == last) kind = &kKinds[(kind - kKinds + 1 + layout.integer(0, 3)) % std::size(kKinds)];
        const double gap = layout.unit() < 0.15 ? layout.range(100, 200) : layout.range(-50, 20);
        Tree t = makeTree(layout, *kind, 0);
        t.crown.x = right + gap + t.rx;
        right = t.crown.x + t.rx;
        row.push_back(t);
        last = kind;
    }
    return row;
}

// How far the crown reaches from its centre along `direction`: the farthest of the clumps
// on that ray, or the inner mass of leaves where no clump lies on it.
double reach(const std::vector<std::pair<Vec, double>>& clumps, Vec centre, Vec direction, double innerX,
             double innerY) {
    double best = 1 / std::hypot(direction.x / innerX, direction.y / innerY);
    for (const auto& [c, r] : clumps) {
        Vec d = c - centre;
        double along = d.x * direction.x + d.y * direction.y;
        double off = d.x * d.x + d.y * d.y - along * along;
        if (off <= r * r) best = std::max(best, along + std::sqrt(r * r - off));
    }
    return best;
}

struct Crown {
    std::vector<Vec> outline;
    std::vector<std::pair<Vec, double>> clumps;
};

// A crown of clumps round an inner mass, as one scalloped outline.
Crown leafyCrown(Pencil& p, const Tree& t) {
    Rng& rng = p.rng();
    const double size = t.kind->lump * std::min(t.rx, t.ry);
    const double perimeter = std::numbers::pi * (t.rx + t.ry);
    const int count = std::clamp(static_cast<int>(perimeter / (1.45 * size)), 5, 16);
    Crown crown;
    const double start = rng.range(0, 360);
    for (int i = 0; i < count; ++i) {
        const double r = size * rng.range(0.75, 1.2);
        const double a = radians(start + 360.0 * (i + rng.jitter(0.3)) / count);
        // Clumps stand out or sit back, and the underside is flatter than the top.
        const double out = rng.range(0.86, 1.06), under = std::sin(a) < 0 ? 0.82 : 1.0;
        crown.clumps.push_back(
            {t.crown + Vec{std::cos(a) * (t.rx - r) * out, std::sin(a) * (t.ry - r) * out * under}, r});
    }
    const double innerX = std::max(t.rx - size, t.rx * 0.5), innerY = std::max(t.ry - size, t.ry * 0.5);
    for (int i = 0; i < 180; ++i) {
        const Vec direction = polar(1, i * 2.0);
        crown.outline.push_back(t.crown + direction * reach(crown.clumps, t.crown, direction, innerX, innerY));
    }
    return crown;
}

// The shade on the side away from the light (upper left): a crescent along the lower
// right edge of the outline, hatched twice.
void shadeCrown(Pencil& p, const std::vector<Vec>& outline, Vec centre) {
    std::vector<Vec> crescent;
    const int n = static_cast<int>(outline.size());
    const int from = n * 190 / 360, to = n * 390 / 360;  // round the lower right, y up
    for (int i = from; i <= to; ++i)
        crescent.push_back(outline[i % n]);
    for (int i = to; i >= from; --i) {
        const double t = std::sin(std::numbers::pi * (i - from) / (to - from));
        crescent.push_back(lerp(centre, outline[i % n], 1 - 0.45 * t) + Vec{-4, 6} * t);
    }
    p.hatch(crescent, {.angle = 50, .spacing = 6, .darkness = 0.28, .cross = true});
}

void drawLeafyCrown(Pencil& p, const Tree& t) {
    Crown crown = leafyCrown(p, t);
    p.shape(crown.outline, t.leaves, {.width = 2.4});
    // The lower edges of the clumps facing the light, so the crown has masses inside it.
    Stroke edge{.width = 1.5, .darkness = 0.45, .ink = t.leaves.darker(0.55), .passes = 2};
    for (const auto& [c, r] : crown.clumps) {
        const Vec inward = lerp(c, t.crown, p.rng().range(0.35, 0.6));
        const double from = p.rng().range(195, 230);
        if (inward.y > t.crown.y - t.ry * 0.2 && p.rng().unit() < 0.6)
            p.arc(inward, r * p.rng().range(0.6, 0.85), r * 0.5, from, from + p.rng().range(70, 120), edge);
    }
    shadeCrown(p, crown.outline, t.crown);
}

// A conifer: tiers of drooping needles, each a little narrower than the one below.
void drawTieredCrown(Pencil& p, const Tree& t) {
    Rng& rng = p.rng();
    const int tiers = 4 + rng.integer(0, 1);
    const double bottom = t.crown.y - t.ry, top = t.crown.y + t.ry;
    std::vector<Vec> right{{t.crown.x, top}};
    for (int i = tiers - 1; i >= 0; --i) {
        const double lowEdge = lerp(bottom, top, static_cast<double>(i) / tiers * 0.92);
        const double width = t.rx * (1 - 0.72 * i / tiers) * rng.range(0.92, 1.05);
        right.push_back({t.crown.x + width, lowEdge + rng.jitter(3)});
        if (i > 0) right.push_back({t.crown.x + width * 0.55, lowEdge + t.ry * 0.1});
    }
    std::vector<Vec> outline = right;
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        outline.push_back({2 * t.crown.x - it->x + rng.jitter(2), it->y + rng.jitter(2)});
    p.shape(outline, t.leaves, {.width = 2.2});
    std::vector<Vec> shaded{{t.crown.x, top}};
    for (size_t i = 1; i < right.size(); ++i)
        shaded.push_back(right[i]);
    shaded.push_back({t.crown.x + 6, bottom});
    p.hatch(shaded, {.angle = 60, .spacing = 5, .darkness = 0.3, .cross = true});
}

void drawTrunk(Pencil& p, const Tree& t) {
    const Vec foot{t.crown.x, kFoot}, top = t.crown + Vec{t.lean, 0};
    const double w = t.kind->trunkWidth;
    auto trunk = capsulePoints(foot, top, w / 2, w * 0.28);
    p.shape(trunk, t.kind->bark, {.width = 2.2});
    if (!t.kind->paleBark) {
        p.hatch(trunk, {.angle = 88, .spacing = 4, .darkness = 0.3});
        return;
    }
    for (double y = kFoot + 30; y < t.crown.y - t.ry * 0.5; y += p.rng().range(10, 22)) {
        const Vec on = lerp(foot, top, (y - kFoot) / (top.y - kFoot));
        const double half = w * 0.45 * (1 - 0.6 * (y - kFoot) / (top.y - kFoot));
        p.line(on + Vec{-half, 0}, on + Vec{p.rng().range(-half, half * 0.3), p.rng().jitter(2)},
               {.width = 2.2, .darkness = 0.8, .passes = 1});
    }
}

void drawTree(Pencil& p, const Tree& t) {
    drawTrunk(p, t);
    if (t.kind->tiered) {
        drawTieredCrown(p, t);
    } else {
        drawLeafyCrown(p, t);
    }
}

// A low line of far bushes where the trunks meet the ground: it hides the paper
// between the boxwood and the horizon of the sky.
void drawFarBushes(Pencil& p) {
    Rng layout(Rng::seedFromName("far bush layout"));
    std::vector<Vec> band{{1956, 574}, {0, 574}};
    for (double x = 0; x < 1966; x += layout.range(18, 34))
        band.push_back({x, 606 + layout.jitter(7)});
    p.shape(band, palette::hedgeGreen.mixedWith(palette::skyBlue, 0.35), {.width = 1.8, .darkness = 0.55});
    p.hatch(band, {.angle = 120, .spacing = 6, .darkness = 0.2, .cross = true});
}

}  // namespace

void drawTrees(Pencil& p) {
    std::vector<Tree> row = layoutRow();
    // The tallest go in first, so that a smaller neighbour stands in front of them.
    std::stable_sort(row.begin(), row.end(),
                     [](const Tree& a, const Tree& b) { return a.crown.y + a.ry > b.crown.y + b.ry; });
    for (const Tree& t : row)
        drawTree(p, t);
    drawFarBushes(p);
}

}  // namespace assetgen
