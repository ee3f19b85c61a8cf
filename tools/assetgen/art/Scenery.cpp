// The scenery events, sketched in over the paper ground one after another: court
// line, fence, boxwood, grass, trees (Trees.cpp), court colour, buildings. Each is drawn in
// design coordinates around its place on the court.
#include <cmath>
#include <string>

#include "Art.h"

namespace assetgen {
namespace {

constexpr double kNearSide = 18;    // design y of the court's near side line
constexpr double kFarSide = 430;    // far side line, in front of the grass
constexpr double kSlant = 0.22;     // lines across the court lean back in the raised view
constexpr double kGrassFoot = 424;  // the grass reaches a little under the court's far side
constexpr double kGrassTop = 512;

double slanted(double x, double y) { return x + (y - kNearSide) * kSlant; }

std::string eventPath(int n) {
    char path[64];
    std::snprintf(path, sizeof path, "res/objects/event/ev%02d/ev%02d@1920.png", n, n);
    return path;
}

std::vector<Vec> courtOutline() {
    return {
        {slanted(40, kNearSide), kNearSide}, {1990, kNearSide}, {1990, kFarSide}, {slanted(40, kFarSide), kFarSide}};
}

std::vector<Vec> keyOutline() {
    double lo = 150, hi = 300, end = 720;
    return {{slanted(40, lo), lo}, {slanted(end, lo), lo}, {slanted(end, hi), hi}, {slanted(40, hi), hi}};
}

void drawCourtLines(Pencil& p, const Stroke& s) {
    p.polyline(courtOutline(), s, true);
    p.polyline(keyOutline(), s, true);
    double midY = (150 + 300) / 2.0;
    p.ellipse({slanted(720, midY), midY}, 60, 75, s, 0);
    // Three-point line round the basket, and the small arc under the ring.
    Vec basket{slanted(162, 225), 225};
    p.arc(basket, 1240, 190, -90, 90, s);
    p.arc(basket, 110, 60, -90, 90, s);
}

void drawCourtLine(Pencil& p) { drawCourtLines(p, {.width = 3.4, .darkness = 0.85}); }

// The ground round the court: from the foot of the grass to below the window's edge,
// so no white paper is left beside or under the court once it is coloured.
std::vector<Vec> apronOutline() { return rectPoints(0, -150, 1920, kGrassFoot - -150 + 4); }

void drawCourtColour(Pencil& p) {
    p.tint(apronOutline(), palette::courtClay.mixedWith(palette::woodBrown, 0.35).withAlpha(0.9));
    p.tint(courtOutline(), palette::courtBlue.withAlpha(0.9));
    p.hatch(courtOutline(),
            {.angle = 8, .spacing = 11, .darkness = 0.12, .ink = Colour{0.16, 0.24, 0.36}, .cross = true});
    p.tint(keyOutline(), palette::courtGreen.withAlpha(0.92));
    p.hatch(keyOutline(), {.angle = 70, .spacing = 9, .darkness = 0.14, .cross = true});
    drawCourtLines(p, {.width = 5, .darkness = 1, .ink = palette::white, .passes = 2});
}

void drawFence(Pencil& p) {
    constexpr double bottom = 532, top = 668;
    Hatch mesh{.angle = 45, .spacing = 16, .darkness = 0.3, .width = 1.2};
    auto panel = rectPoints(0, bottom, 1920, top - bottom);
    p.hatch(panel, mesh);
    mesh.angle = 135;
    p.hatch(panel, mesh);
    Stroke rail{.width = 3.6};
    p.line({0, top}, {1920, top}, rail);
    p.line({0, bottom + 4}, {1920, bottom + 4}, {.width = 2.4});
    for (double x = 20; x < 1920; x += 150) {
        auto post = rectPoints(x - 5, bottom - 10, 10, top - bottom + 18);
        p.shape(post, palette::steelGrey, {.width = 2.4});
    }
}

void drawBoxwood(Pencil& p) {
    Rng layout(Rng::seedFromName("boxwood layout"));
    // The hedge's body behind the rounded tops: no paper between two bushes.
    p.tint(rectPoints(0, 500, 1920, 78), palette::hedgeGreen.darker(0.15));
    for (double x = 10; x < 1960; x += layout.range(60, 85)) {
        double r = layout.range(34, 44);
        Vec c{x, 506 + r * 0.7};
        p.blob(c, r * 1.15, r * 0.85, palette::hedgeGreen.withAlpha(0.95), {.width = 2.4});
        p.hatch(ellipsePoints(c + Vec{6, -6}, r, r * 0.7), {.angle = 60, .spacing = 6, .darkness = 0.3});
        for (int i = 0; i < 5; ++i) {
            Vec leaf = c + Vec{layout.jitter(r * 0.8), layout.jitter(r * 0.5)};
            p.arc(leaf, 6, 4, 0, 180, {.width = 1.4, .darkness = 0.5});
        }
    }
}

void drawGrass(Pencil& p) {
    Rng layout(Rng::seedFromName("grass layout"));
    // Tufts along the top edge, so the boxwood behind does not end on a ruled line.
    std::vector<Vec> strip{{0, kGrassFoot}, {1920, kGrassFoot}};
    for (double x = 1920; x > -10; x -= layout.range(8, 16))
        strip.push_back({x, kGrassTop + layout.jitter(5)});
    p.tint(strip, palette::grassGreen.withAlpha(0.8));
    p.hatch(strip, {.angle = 80, .spacing = 7, .darkness = 0.18, .ink = Colour{0.2, 0.45, 0.15}});
    Stroke blade{.width = 1.8, .darkness = 0.7, .ink = Colour{0.2, 0.45, 0.15}, .passes = 1};
    for (double x = 0; x < 1920; x += layout.range(10, 22)) {
        double y = layout.range(kFarSide + 10, kGrassTop - 4);
        for (int k = -1; k <= 1; ++k)
            p.line({x, y}, {x + k * 6 + layout.jitter(2), y + layout.range(10, 22)}, blade);
    }
}

void drawBuildings(Pencil& p) {
    Rng layout(Rng::seedFromName("building layout"));
    for (double x = 240; x < 1920;) {
        double w = layout.range(70, 150);
        double h = layout.range(60, 170);
        auto body = rectPoints(x, 578, w, h);
        Colour tint{0.72 + layout.jitter(0.05), 0.76 + layout.jitter(0.05), 0.84, 0.9};
        p.shape(body, tint, {.width = 2, .darkness = 0.6});
        for (double wy = 600; wy < 578 + h - 16; wy += 22)
            for (double wx = x + 10; wx < x + w - 14; wx += 20)
                p.fill(rectPoints(wx, wy, 8, 10), palette::graphite.withAlpha(0.25));
        x += w + layout.range(-10, 20);
    }
}

Picture eventPicture(int n, Vec place, int width, int height, void (*draw)(Pencil&)) {
    return {eventPath(n), width, height, {place, {0.5, 0.5}}, draw};
}

}  // namespace

std::vector<Picture> eventPictures() {
    return {
        eventPicture(1, {960, 150}, 1920, 600, drawCourtLine),
        eventPicture(2, {960, 598}, 1920, 160, drawFence),
        eventPicture(3, {960, 545}, 1920, 100, drawBoxwood),
        eventPicture(5, {960, 522}, 1920, 170, drawGrass),
        eventPicture(6, {978, 738}, 1956, 330, drawTrees),
        eventPicture(7, {960, 150}, 1920, 600, drawCourtColour),
        eventPicture(11, {1085, 665}, 1700, 180, drawBuildings),
    };
}

}  // namespace assetgen
