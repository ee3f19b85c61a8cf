// Sky and clouds: the sky strip (stretched eight times across the window, so it is
// drawn in horizontal strokes) and the seventeen drifting clouds.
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

void drawCloud(Pencil& p, int number, int width, int height) {
    Rng layout(Rng::seedFromName("cloud layout " + std::to_string(number)));
    struct Lump {
        Vec c;
        double r;
    };
    std::vector<Lump> lumps;
    int count = 4 + number % 4;
    double base = height * 0.32;
    for (int i = 0; i < count; ++i) {
        double t = (i + 0.5) / count;
        double arch = std::sin(t * std::numbers::pi);
        double r = height * (0.2 + 0.18 * arch) * layout.range(0.85, 1.1);
        lumps.push_back({{width * (0.12 + 0.76 * t), base + r * 0.6 * arch + layout.jitter(4)}, r});
    }
    for (const Lump& l : lumps)
        p.ellipse(l.c, l.r * 1.15, l.r, {.width = 2.6, .darkness = 0.55});
    p.ellipse({width / 2.0, base}, width * 0.44, height * 0.16, {.width = 2.6, .darkness = 0.55});
    for (const Lump& l : lumps)
        p.fillEllipse(l.c, l.r * 1.15 - 2, l.r - 2, palette::white);
    p.fillEllipse({width / 2.0, base}, width * 0.44 - 2, height * 0.16 - 2, palette::white);
    // A blue-grey shade along the flat underside.
    p.hatch(ellipsePoints({width / 2.0, base - height * 0.02}, width * 0.4, height * 0.12),
            {.angle = 10, .spacing = 5, .darkness = 0.25, .ink = Colour{0.4, 0.55, 0.75}});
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
