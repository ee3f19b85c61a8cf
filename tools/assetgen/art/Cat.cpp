// The ginger cat: walks in, sits down, washes its face and turns its head to the
// player. All frames share one canvas anchored at the middle of its feet.
#include <cmath>

#include "Art.h"
#include "GroundShadow.h"
#include "Names.h"

namespace assetgen {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;
constexpr Vec kFeet{kWidth / 2.0, 4};

struct CatPose {
    double walk = 0;  // phase of the gait, radians
    bool walking = false;
    double sit = 0;   // 0 standing, 1 seated
    double look = 0;  // 0 profile to the left, 1 facing the player
    double paw = 0;   // 0 on the ground, 1 at the mouth
    double lick = 0;  // 0 mouth shut, 1 tongue out
    double tail = 0;  // sway of the tail tip
};

const Colour kFur = palette::catGinger;
const Colour kFurDark{0.82, 0.5, 0.26};

void drawLeg(Pencil& p, Vec hip, Vec foot, Colour c) {
    p.shape(capsulePoints(hip, foot, 6, 5), c, {.width = 1.8});
    p.blob(foot + Vec{-2, 0}, 6, 3.5, c, {.width = 1.6});
}

void drawHead(Pencil& p, Vec h, const CatPose& c) {
    Stroke outline{.width = 2};
    double turn = c.look;
    // Ears: in profile one ear shows, facing the player two.
    for (double side : {-1.0, 1.0}) {
        if (turn < 0.5 && side > 0) continue;
        double ex = turn < 0.5 ? 4 : side * 10;
        p.shape({h + Vec{ex - 7, 10}, h + Vec{ex, 24}, h + Vec{ex + 6, 9}}, kFur, outline);
        p.fill({h + Vec{ex - 4, 11}, h + Vec{ex, 19}, h + Vec{ex + 3, 11}}, Colour{0.98, 0.7, 0.7});
    }
    p.blob(h, 17, 15, kFur, outline);
    p.hatch(ellipsePoints(h + Vec{4, 6}, 10, 6), {.angle = 90, .spacing = 4, .darkness = 0.3, .ink = kFurDark});
    if (turn < 0.5) {
        double snout = -16 + turn * 12;
        p.blob(h + Vec{snout, -3}, 6, 5, kFur, {.width = 1.6});
        p.fillEllipse(h + Vec{snout - 5, -1}, 2, 1.6, Colour{0.9, 0.5, 0.5});
        p.fillEllipse(h + Vec{-6 + turn * 6, 3}, 2.2, 3, palette::graphite);
        if (c.lick > 0) p.fillEllipse(h + Vec{snout - 3, -8}, 3, 3 * c.lick, Colour{0.95, 0.5, 0.55});
        for (double dy : {-2.0, 1.0})
            p.line(h + Vec{snout - 2, dy - 3}, h + Vec{snout - 14, dy * 2 - 3}, {.width = 1});
    } else {
        for (double side : {-1.0, 1.0}) {
            p.fillEllipse(h + Vec{side * 6, 3}, 2.2, 3.2, palette::graphite);
            p.line(h + Vec{side * 4, -5}, h + Vec{side * 18, -3}, {.width = 1});
            p.line(h + Vec{side * 4, -7}, h + Vec{side * 17, -9}, {.width = 1});
        }
        p.fillEllipse(h + Vec{0, -3}, 2.4, 1.8, Colour{0.9, 0.5, 0.5});
        p.curve(h + Vec{-4, -8}, h + Vec{-2, -10}, h + Vec{2, -10}, h + Vec{4, -8}, {.width = 1.4});
    }
}

// Standing, the tail rises from the rump in a loose S; seated, it lies along the
// ground and wraps round the front paws, as a sitting cat's does.
void drawTail(Pencil& p, Vec root, const CatPose& c) {
    const Vec raised[4] = {{0, 0}, {16, 10}, {22, 34}, {12 + c.tail * 5, 46}};
    const Vec wrapped[4] = {{0, 0}, {14, -22}, {-10, -30}, {-42, -24}};
    std::vector<Vec> spine;
    Vec k[4];
    for (int i = 0; i < 4; ++i)
        k[i] = root + lerp(raised[i], wrapped[i], c.sit);
    constexpr int kSteps = 14;
    for (int i = 0; i <= kSteps; ++i) {
        double t = static_cast<double>(i) / kSteps, u = 1 - t;
        spine.push_back(k[0] * (u * u * u) + k[1] * (3 * u * u * t) + k[2] * (3 * u * t * t) + k[3] * (t * t * t));
    }
    // A tube round the spine, thinning to a rounded tip.
    std::vector<Vec> outline;
    auto radius = [](double t) { return lerp(5.5, 3.2, t); };
    for (int i = 0; i <= kSteps; ++i) {
        Vec dir = normalized(spine[std::min(i + 1, kSteps)] - spine[std::max(i - 1, 0)]);
        outline.push_back(spine[i] + perpendicular(dir) * radius(i / double(kSteps)));
    }
    Vec end = normalized(spine[kSteps] - spine[kSteps - 1]);
    double endAngle = std::atan2(end.y, end.x) * 180 / std::numbers::pi;
    for (int a = 60; a >= -60; a -= 30)
        outline.push_back(spine[kSteps] + polar(radius(1), endAngle + a));
    for (int i = kSteps; i >= 0; --i) {
        Vec dir = normalized(spine[std::min(i + 1, kSteps)] - spine[std::max(i - 1, 0)]);
        outline.push_back(spine[i] - perpendicular(dir) * radius(i / double(kSteps)));
    }
    p.shape(outline, kFurDark, {.width = 1.8});
}

void drawCat(Pencil& p, const CatPose& c) {
    Stroke outline{.width = 2.2};
    Vec f = kFeet;
    double sit = c.sit;
    drawGroundShadow(p, f + Vec{lerp(2, 4, sit), 0}, lerp(40, 30, sit), 0);
    // Body: level while standing, tilted up while seated.
    Vec hind = f + Vec{lerp(26, 14, sit), lerp(34, 22, sit)};
    Vec chest = f + Vec{lerp(-22, -6, sit), lerp(36, 52, sit)};
    double swing = c.walking ? 10 * std::sin(c.walk) : 0;
    double lift = c.walking ? 4 : 0;
    // A seated cat's tail lies in front of its paws; a walking one's rises behind.
    const bool tailInFront = sit > 0.5;
    Vec tailRoot = hind + Vec{14, 6};
    if (!tailInFront) drawTail(p, tailRoot, c);
    // Far legs, body, near legs.
    drawLeg(p, hind + Vec{-4, 0}, f + Vec{lerp(22 - swing, 6, sit), lift * std::max(0.0, std::sin(c.walk))}, kFurDark);
    drawLeg(p, chest + Vec{4, -4}, f + Vec{lerp(-22 + swing, -10, sit), lift * std::max(0.0, -std::sin(c.walk))},
            kFurDark);
    p.shape(capsulePoints(chest, hind, 17, lerp(15, 20, sit)), kFur, outline);
    p.hatch(capsulePoints(chest + Vec{4, 6}, hind + Vec{0, 6}, 8, 8),
            {.angle = 100, .spacing = 7, .darkness = 0.3, .ink = kFurDark});
    if (sit > 0.5) p.blob(hind + Vec{-2, -6}, 17 * sit, 14 * sit, kFur, outline);
    drawLeg(p, hind, f + Vec{lerp(26 + swing, 18, sit), lift * std::max(0.0, -std::sin(c.walk))}, kFur);
    Vec paw =
        lerp(f + Vec{lerp(-18 - swing, -12, sit), lift * std::max(0.0, std::sin(c.walk))}, chest + Vec{-16, 18}, c.paw);
    drawLeg(p, chest + Vec{-2, -2}, paw, kFur);
    if (tailInFront) drawTail(p, tailRoot, c);
    Vec head = chest + Vec{lerp(-14, -6, sit) + c.look * 6, lerp(16, 24, sit)};
    drawHead(p, head, c);
    if (c.paw > 0.5) p.blob(paw, 6, 5, kFur, {.width = 1.6});  // the paw over the face
}

Sheet catSheet(const char* state, const std::vector<CatPose>& poses) {
    Sheet sheet{std::string("res/objects/event/ev09/cat_") + state + "_aliases.plist", {}};
    for (size_t i = 0; i < poses.size(); ++i) {
        CatPose pose = poses[i];
        sheet.frames.push_back({numberedFrame(std::string("cat_") + state, static_cast<int>(i) + 1),
                                kWidth,
                                kHeight,
                                {kFeet, {0.5, kFeet.y / kHeight}},
                                [pose](Pencil& p) { drawCat(p, pose); }});
    }
    return sheet;
}

}  // namespace

std::vector<Sheet> catSheets() {
    std::vector<CatPose> walk, sit, wash;
    for (int i = 0; i < 8; ++i)
        walk.push_back({.walk = 2 * std::numbers::pi * i / 8, .walking = true, .tail = std::sin(i * 0.8)});
    // Frames 1 to 8 sit down; 8, 9, 10 turn the head to the player (played back for the turn away).
    for (int i = 0; i < 8; ++i)
        sit.push_back({.sit = i / 7.0, .tail = -i / 7.0});
    sit.push_back({.sit = 1, .look = 0.5, .tail = -1});
    sit.push_back({.sit = 1, .look = 1, .tail = -1});
    const double paws[11] = {0, 0.4, 0.8, 1, 1, 1, 1, 1, 0.8, 0.4, 0};
    const double licks[11] = {0, 0, 0.5, 1, 0.3, 1, 0.3, 1, 0, 0, 0};
    for (int i = 0; i < 11; ++i)
        wash.push_back({.sit = 1, .paw = paws[i], .lick = licks[i], .tail = -1});
    return {catSheet("walk", walk), catSheet("sit", sit), catSheet("wash", wash)};
}

}  // namespace assetgen
