// The sketch smoke puff: grows from a small cloud to one that hides the whole
// window (frames 7 to 9, scaled 2.2 times in the game), then thins and breaks up.
#include <algorithm>
#include <cmath>

#include "Art.h"
#include "Names.h"

namespace assetgen {
namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 600;
constexpr int kFrames = 15;
constexpr int kPuffs = 26;
constexpr Vec kCentre{kWidth / 2.0, kHeight / 2.0};

struct Puff {
    Vec offset;  // as a fraction of the half canvas
    double radius;
};

std::vector<Puff> puffLayout() {
    Rng rng(Rng::seedFromName("smoke layout"));
    std::vector<Puff> puffs;
    for (int i = 0; i < kPuffs; ++i) {
        double angle = 360.0 * i / kPuffs + rng.jitter(8);
        double reach = i % 3 == 0 ? rng.range(0.0, 0.35) : rng.range(0.55, 0.85);
        puffs.push_back({polar(reach, angle), rng.range(0.28, 0.42)});
    }
    return puffs;
}

// How big the cloud is (1 = canvas) and how much of it is left, frame by frame.
double growth(int frame) { return std::min(1.0, 0.2 + 0.8 * std::pow((frame - 1) / 6.0, 0.8)); }
double thinning(int frame) { return frame <= 9 ? 0.0 : (frame - 9) / 6.5; }

void drawSmoke(Pencil& p, int frame) {
    cairo_t* cr = p.cairo();
    double size = growth(frame);
    double thin = thinning(frame);
    auto puffs = puffLayout();
    cairo_push_group(cr);
    auto puffShape = [&](const Puff& puff, double extra) {
        Vec c = kCentre + Vec{puff.offset.x * kWidth * 0.5, puff.offset.y * kHeight * 0.5} * size;
        return std::pair{c, puff.radius * kHeight * size + extra};
    };
    // Outlines first, then the paper-white bodies over them: only the outer edge stays.
    for (const Puff& puff : puffs) {
        auto [c, r] = puffShape(puff, 0);
        p.ellipse(c, r * 1.25, r, {.width = 4, .darkness = 0.8});
    }
    for (const Puff& puff : puffs) {
        auto [c, r] = puffShape(puff, -3);
        p.fillEllipse(c, r * 1.25, r, palette::paper);
    }
    if (frame >= 6 && frame <= 10) p.fill(rectPoints(0, 0, kWidth, kHeight), palette::paper);
    // Swirls of pencil inside the cloud.
    for (int i = 0; i < 9; ++i) {
        const Puff& puff = puffs[i * 3 % kPuffs];
        auto [c, r] = puffShape(puff, 0);
        p.arc(c, r * 0.6, r * 0.45, 20 + i * 40, 260 + i * 40, {.width = 2.2, .darkness = 0.35});
    }
    if (thin > 0) {
        // Holes open up and widen as the smoke clears.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        Rng holes(Rng::seedFromName("smoke holes"));
        for (int i = 0; i < 14; ++i) {
            Vec c{holes.range(0, kWidth), holes.range(0, kHeight)};
            double r = kHeight * (0.05 + holes.range(0.1, 0.3) * thin * 1.6);
            p.fillEllipse(c, r * 1.3, r, Colour{0, 0, 0, 1});
        }
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, std::clamp(1.0 - thin * 0.9, 0.0, 1.0));
}

}  // namespace

Sheet smokeSheet() {
    Sheet sheet{"res/objects/effects/smoke/smoke_aliases.plist", {}};
    for (int i = 1; i <= kFrames; ++i)
        sheet.frames.push_back({numberedFrame("smoke", i), kWidth, kHeight, centred(kWidth, kHeight),
                                [i](Pencil& p) { drawSmoke(p, i); }});
    return sheet;
}

}  // namespace assetgen
