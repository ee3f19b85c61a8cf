// The child spectator: walks in from the right and cheers, jumping with both arms up.
#include <cmath>

#include "Art.h"
#include "Figure.h"
#include "Names.h"

namespace assetgen {
namespace {

constexpr int kWidth = 170;
constexpr int kHeight = 250;
constexpr Vec kFeet{kWidth / 2.0, 4};

Build childBuild() {
    Build b;
    b.headRadius = 20;
    b.neck = 5;
    b.torso = 58;
    b.upperArm = 34;
    b.foreArm = 32;
    b.thigh = 44;
    b.shin = 42;
    b.chest = 17;
    b.leg = 9.5;
    b.limb = 7;
    b.shirt = palette::gaugeYellow;
    b.shorts = Colour{0.3, 0.55, 0.4};
    b.cap = true;
    return b;
}

Pose childStanding() {
    Pose p;
    p.hip = {0, 86};
    p.hand[0] = {-6, 44};
    p.hand[1] = {6, 44};
    p.foot[0] = {-8, 0};
    p.foot[1] = {8, 0};
    p.mouth = 1;
    return p;
}

std::vector<Pose> walkPoses() {
    std::vector<Pose> poses;
    for (int i = 0; i < 9; ++i) {
        double phase = 2 * std::numbers::pi * i / 9;
        double s = std::sin(phase);
        Pose p = childStanding();
        p.hip.y = 84 + 2 * std::abs(std::cos(phase));
        p.foot[0] = {16 * s, std::max(0.0, 7 * std::cos(phase))};
        p.foot[1] = {-16 * s, std::max(0.0, -7 * std::cos(phase))};
        p.hand[0] = {-14 * s, 48};
        p.hand[1] = {14 * s, 48};
        p.lean = 4;
        p.drag = {-2, 0};  // the shirt trails the walk
        poses.push_back(p);
    }
    return poses;
}

std::vector<Pose> cheerPoses() {
    std::vector<Pose> poses;
    for (int i = 0; i < 19; ++i) {
        Pose p = childStanding();
        if (i >= 2 && i <= 15) {
            // Two hops with the arms waving overhead; between them the landing bends the
            // knees, and the shirt lags behind the rise and floats on the way down.
            const double phase = (i - 2) * std::numbers::pi / 3.5;
            double hop = std::max(0.0, std::sin(phase));
            p.hip.y += hop > 0 ? hop * 22 : 6 * std::sin(phase);
            p.foot[0] = {-8, hop * 20};
            p.foot[1] = {8, hop * 22};
            p.drag = {0, hop > 0 ? -4 * std::cos(phase) : 0.0};
            double wave = std::sin(i * 1.3) * 12;
            // Both arms flung up in a V, beyond reach so they stretch fully.
            p.hand[0] = {-30 + wave, 206};
            p.hand[1] = {40 + wave, 200};
            p.mouth = 2;
        } else if (i == 1 || i == 16) {
            // Gathering for the hops, and landing from them.
            p.hip.y -= 5;
            p.lean = 6;
            p.hand[0] = {-16, 120};
            p.hand[1] = {18, 124};
            p.mouth = 2;
        }
        poses.push_back(p);
    }
    return poses;
}

void addFrames(Sheet& sheet, const char* state, const std::vector<Pose>& poses) {
    for (size_t i = 0; i < poses.size(); ++i) {
        Pose pose = poses[i];
        sheet.frames.push_back({numberedFrame(std::string("cheerer01_") + state, static_cast<int>(i) + 1),
                                kWidth,
                                kHeight,
                                {kFeet, {0.5, kFeet.y / kHeight}},
                                [pose](Pencil& p) { drawFigure(p, kFeet, true, childBuild(), pose); }});
    }
}

}  // namespace

Sheet cheererSheet() {
    Sheet sheet{"res/objects/event/ev10/cheerer01_aliases.plist", {}};
    addFrames(sheet, "walk", walkPoses());
    addFrames(sheet, "stand", cheerPoses());
    return sheet;
}

}  // namespace assetgen
