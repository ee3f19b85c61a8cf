// Sky and clouds: the sky strip (stretched eight times across the window, so it is
// drawn in horizontal strokes) and the seventeen drifting clouds, of four kinds.
#include <algorithm>
#include <cmath>

#include "Art.h"
#include "Names.h"

namespace assetgen {
namespace {

constexpr int kSkyWidth = 240;
constexpr int kSkyHeight = 720;  // the lowest 679 rows reach from the horizon to design height 1280
constexpr int kClouds = 17;

void drawSky(Pencil& p) {
    constexpr int kBands = 48;
    for (int i = 0; i < kBands; ++i) {
        double t = static_cast<double>(i) / kBands;  // 0 at the horizon
        Colour c{lerp(0.95, palette::skyBlue.r, t), lerp(0.97, palette::skyBlue.g, t),
                 lerp(0.99, palette::skyBlue.b, t)};
        p.fill(rectPoints(0, kSkyHeight * t, kSkyWidth, kSkyHeight / static_cast<double>(kBands) + 1), c);
    }
    for (int i = 0; i < 90; ++i) {
        double y = p.rng().range(0, kSkyHeight);
        double x = p.rng().range(-20, kSkyWidth - 30);
        double len = p.rng().range(30, 120);
        double depth = y / kSkyHeight;
        p.line({x, y}, {x + len, y + p.rng().jitter(1.5)},
               {.width = 1.4, .darkness = 0.15 + 0.2 * depth, .ink = Colour{0.35, 0.55, 0.8}, .passes = 1});
    }
}

// Four kinds of cloud share the sky, so that no two neighbours have the same outline:
// heaped fair-weather cumulus, a long low row of small puffs, a tall towering heap, and
// thin stretched wisps with no flat base.
struct CloudFamily {
    int fewest;  // lumps
    int most;
    double spanLeft;  // where the lumps run across the canvas, 0 to 1
    double spanRight;
    double baseHeight;  // the flat underside, share of the height
    double smallest;    // lump radius at the ends and its growth to the middle, shares of the height
    double growth;
    double rise;     // how far the middle lumps stand above the base, share of their radius
    double stretch;  // width over height of a lump
    bool flatBase;
    double outline;  // darkness of the pencil outline
};

constexpr CloudFamily kCloudFamilies[] = {
    {4, 7, 0.12, 0.88, 0.32, 0.2, 0.18, 0.6, 1.15, true, 0.55},  // cumulus
    {7, 10, 0.1, 0.9, 0.36, 0.13, 0.07, 0.3, 1.4, true, 0.5},    // a row of puffs
    {3, 4, 0.24, 0.76, 0.28, 0.2, 0.2, 0.55, 1.05, true, 0.6},   // towering heap
    {4, 6, 0.12, 0.88, 0.5, 0.1, 0.06, 0.0, 2.4, false, 0.35},   // wisps
};

void drawCloud(Pencil& p, int number, int width, int height) {
    Rng layout(Rng::seedFromName("cloud layout " + std::to_string(number)));
    const CloudFamily& family = kCloudFamilies[number % std::size(kCloudFamilies)];
    struct Lump {
        Vec c;
        double rx;
        double ry;
    };
    std::vector<Lump> lumps;
    const int count = family.fewest + number % (family.most - family.fewest + 1);
    const double base = height * family.baseHeight;
    // Wisps lie along a gentle slant; the others sit on their base.
    const double slant = family.flatBase ? 0.0 : layout.range(-0.12, 0.12) * height;
    for (int i = 0; i < count; ++i) {
        const double t = (i + 0.5) / count;
        const double arch = std::sin(t * std::numbers::pi);
        const double r = height * (family.smallest + family.growth * arch) * layout.range(0.85, 1.1);
        const double x = width * lerp(family.spanLeft, family.spanRight, t) + layout.jitter(width * 0.02);
        const double y = base + r * family.rise * arch + slant * (t - 0.5) * 2 + layout.jitter(4);
        lumps.push_back({{x, y}, r * family.stretch, r});
    }
    const Stroke outline{.width = family.flatBase ? 2.6 : 2.0, .darkness = family.outline};
    const Vec underside{width / 2.0, base};
    const double undersideWidth = width * (family.spanRight - family.spanLeft) * 0.58;
    for (const Lump& l : lumps)
        p.ellipse(l.c, l.rx, l.ry, outline);
    if (family.flatBase) p.ellipse(underside, undersideWidth, height * 0.16, outline);
    for (const Lump& l : lumps)
        p.fillEllipse(l.c, l.rx - 2, l.ry - 2, palette::white);
    if (family.flatBase) {
        p.fillEllipse(underside, undersideWidth - 2, height * 0.16 - 2, palette::white);
        // A blue-grey shade along the flat underside.
        p.hatch(ellipsePoints({width / 2.0, base - height * 0.02}, undersideWidth * 0.9, height * 0.12),
                {.angle = 10, .spacing = 5, .darkness = 0.25, .ink = Colour{0.4, 0.55, 0.75}});
    }
}

}  // namespace

Sheet skySheet() {
    Sheet sky{"res/objects/event/ev04/ev04_aliases.plist",
              {{frameName("ev04"), kSkyWidth, kSkyHeight, centred(kSkyWidth, kSkyHeight), drawSky}}};
    sky.keepsWholeFrames = true;  // the game shows the rows that fit the window
    return sky;
}

std::vector<Picture> cloudFrames() {
    std::vector<Picture> frames;
    for (int n = 1; n <= kClouds; ++n) {
        int width = 180 + (n * 67) % 240;  // 180 to 420 design pixels, well under the wrap margin
        int height = static_cast<int>(width * 0.42);
        frames.push_back({numberedFrame("cloud", n), width, height, centred(width, height),
                          [n, width, height](Pencil& p) { drawCloud(p, n, width, height); }});
    }
    return frames;
}

}  // namespace assetgen
