// A small brown bird (every visiting bird uses these frames): flies, lands, hops,
// pecks and stands. It faces left; the game mirrors it to face right.
#include <cmath>

#include "Art.h"
#include "Names.h"

namespace assetgen {
namespace {

constexpr int kSize = 64;
constexpr Vec kCentre{kSize / 2.0, kSize / 2.0};

// The defaults describe a bird standing with folded wing and open eye, so an empty {} is a usable
// pose and each frame names just what differs.
struct BirdPose {
    Vec body{0, 0};       // offset of the body from the canvas centre
    double wing = 0;      // -1 wing down, 0 folded, 1 up
    double headDown = 0;  // 0 upright, 1 beak on the ground
    double tilt = 0;      // body tilt, degrees, + nose down
    bool legs = true;
    bool legsTucked = false;
    bool blink = false;
};

void drawBird(Pencil& p, const BirdPose& b) {
    Stroke outline{.width = 1.8};
    Vec body = kCentre + b.body + Vec{2, 2};
    if (b.legs) {
        Vec hip = body + Vec{0, -6};
        double len = b.legsTucked ? 6 : 14;
        for (double dx : {-3.0, 3.0}) {
            Vec foot = hip + Vec{dx, -len};
            p.line(hip + Vec{dx, 0}, foot, {.width = 1.6, .ink = Colour{0.55, 0.35, 0.2}});
            p.line(foot, foot + Vec{-4, 0}, {.width = 1.4, .ink = Colour{0.55, 0.35, 0.2}});
        }
    }
    // Tail, body, head, beak.
    // The bird faces left: tilting the nose down turns the body counter-clockwise, the tail up.
    p.shape({body + polar(12, b.tilt), body + polar(26, 10 + b.tilt), body + polar(26, -10 + b.tilt)},
            palette::birdBrown, outline);
    p.blob(body, 14, 9, palette::birdBrown, outline, b.tilt);
    p.fill(ellipsePoints(body + Vec{-3, -4}, 9, 4, b.tilt), Colour{0.93, 0.87, 0.76});
    // Upright the head sits above the breast; pecking, the neck stretches it down in front of
    // the tipped body, never away from it.
    const Vec upright{-12, 8};
    const Vec pecking = polar(15, 205 + b.tilt);
    Vec head = body + upright + (pecking - upright) * b.headDown;
    p.blob(head, 6.5, 6, Colour{0.55, 0.4, 0.28}, outline);
    double beakAngle = 180 + 70 * b.headDown;
    p.shape({head + polar(5, beakAngle + 50), head + polar(12, beakAngle), head + polar(5, beakAngle - 50)},
            Colour{0.95, 0.72, 0.3}, {.width = 1.4});
    if (b.blink)
        p.line(head + Vec{-3, 1.5}, head + Vec{-1, 1.5}, {.width = 1.2});
    else
        p.fillEllipse(head + Vec{-2.5, 1.5}, 1.4, 1.4, palette::graphite);
    // Wing: folded along the back, or spread up or down in flight.
    if (b.wing == 0) {
        p.shape({body + Vec{-6, 4}, body + Vec{10, 3}, body + Vec{12, -1}, body + Vec{-2, -2}},
                Colour{0.48, 0.35, 0.24}, outline);
    } else {
        Vec root = body + Vec{-2, 3};
        Vec tip = root + Vec{10, 22 * b.wing};
        p.shape({root + Vec{-6, 0}, tip, tip + Vec{8, -4 * b.wing}, root + Vec{8, 0}}, Colour{0.48, 0.35, 0.24},
                outline);
    }
}

std::vector<Picture> birdState(const char* name, const std::vector<BirdPose>& poses) {
    std::vector<Picture> frames;
    for (size_t i = 0; i < poses.size(); ++i) {
        // The pose is copied into the drawing function, which runs after this list of poses is
        // gone.
        BirdPose pose = poses[i];
        frames.push_back({numberedFrame(std::string("bird_") + name, static_cast<int>(i) + 1), kSize, kSize,
                          centred(kSize, kSize), [pose](Pencil& p) { drawBird(p, pose); }});
    }
    return frames;
}

}  // namespace

std::vector<Picture> birdFrames() {
    std::vector<Picture> all;
    auto add = [&](std::vector<Picture> frames) {
        for (Picture& f : frames)
            all.push_back(std::move(f));
    };
    BirdPose flying{.wing = 1, .legs = false};
    auto wings = [&](double w) {
        BirdPose b = flying;
        b.wing = w;
        return b;
    };
    // The half-raised 0.35 appears on both sides of the downstroke, so the four frames loop
    // without a jump.
    add(birdState("fly", {wings(1), wings(0.35), wings(-0.8), wings(0.35)}));
    add(birdState("land", {{.body = {0, 8}, .wing = 1, .tilt = -20, .legsTucked = true},
                           {.body = {0, 4}, .wing = 0.6, .tilt = -12},
                           {}}));
    // The crouch lowers the body by 2, the leap lifts it by 8 with tucked legs, and the empty pose
    // ends the hop standing.
    add(birdState("jump", {{.body = {0, -2}}, {.body = {-3, 8}, .legsTucked = true}, {}}));
    add(birdState("eat", {{.headDown = 0.5, .tilt = 10}, {.headDown = 1, .tilt = 20}, {.headDown = 0.4, .tilt = 8}}));
    add(birdState("stand", {{}, {.blink = true}}));
    // The shadow has its own 36 by 12 canvas and is drawn around its middle, (18, 6), rather than
    // around the bird's centre.
    all.push_back({frameName("bird_shadow"), 36, 12, centred(36, 12), [](Pencil& p) {
                       p.fillEllipse({18, 6}, 16, 5, palette::graphite.withAlpha(0.3));
                       p.hatch(ellipsePoints({18, 6}, 15, 4), {.angle = 15, .spacing = 3, .darkness = 0.3});
                   }});
    return all;
}

}  // namespace assetgen
