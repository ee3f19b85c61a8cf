// The passer beside the ball basket: takes a ball from the basket, bounce-passes it
// to the shooter and cheers him on. Frame 1 (and 15) is his still pose.
#include "Art.h"
#include "Figure.h"
#include "Names.h"

namespace assetgen {
namespace {

constexpr Vec kCentre{1115, 387};  // centre anchor of every passer frame
constexpr Vec kFeet{1115, 232};
constexpr Vec kHandOver{1130 - kFeet.x, 387 - kFeet.y};  // where the pass ball starts

Build passerBuild() {
    Build b;
    b.headRadius = 24;
    b.torso = 94;
    b.upperArm = 60;
    b.foreArm = 56;
    b.thigh = 76;
    b.shin = 76;
    b.chest = 24;
    b.leg = 13;
    b.limb = 9.5;
    b.shirt = palette::jerseyBlue;
    b.shorts = Colour{0.35, 0.33, 0.3};
    b.longShorts = false;
    b.cap = true;
    return b;
}

struct Step {
    Pose pose;
    bool facingLeft = false;
};

Pose idle() {
    Pose p;
    p.hip = {0, 152};
    p.hand[0] = {-10, 84};
    p.hand[1] = {8, 82};
    p.mouth = 1;
    return p;
}

Pose withHands(Pose p, Vec far, Vec near) {
    p.hand[0] = far;
    p.hand[1] = near;
    return p;
}

std::vector<Step> passSteps() {
    std::vector<Step> steps;
    steps.push_back({idle()});
    Pose bend = withHands(idle(), {54, 150}, {62, 142});  // turned to the basket
    bend.lean = 28;
    bend.hip = {-6, 146};
    steps.push_back({bend, true});
    Pose grab = withHands(bend, {70, 172}, {76, 160});
    grab.ball = Vec{78, 178};
    steps.push_back({grab, true});
    Pose chest = withHands(idle(), {26, 200}, {6, 184});
    chest.ball = Vec{18, 192};
    steps.push_back({chest});
    Pose push = withHands(idle(), kHandOver + Vec{-4, 14}, kHandOver + Vec{-16, -2});
    push.ball = kHandOver;
    push.lean = 10;
    push.foot[1] = {26, 0};
    steps.push_back({push});
    Pose follow = withHands(idle(), {52, 118}, {46, 112});
    follow.lean = 16;
    follow.foot[1] = {26, 0};
    follow.mouth = 2;
    steps.push_back({follow});
    Pose settle = withHands(idle(), {38, 108}, {30, 104});
    settle.lean = 8;
    steps.push_back({settle});
    steps.push_back({withHands(idle(), {12, 96}, {20, 96})});
    // A wave to the shooter while the ball is on its way.
    const Vec wave[] = {{26, 296}, {46, 300}, {22, 304}, {44, 296}};
    for (Vec hand : wave) {
        Pose cheer = withHands(idle(), {-10, 84}, hand);
        cheer.mouth = 2;
        steps.push_back({cheer});
    }
    steps.push_back({withHands(idle(), {-10, 84}, {24, 190})});
    steps.push_back({idle()});
    steps.push_back({idle()});
    return steps;
}

}  // namespace

Sheet passManSheet() {
    Sheet sheet{"res/objects/passman/pm_ani_aliases.plist", {}};
    std::vector<Step> steps = passSteps();
    for (size_t i = 0; i < steps.size(); ++i) {
        Step step = steps[i];
        sheet.frames.push_back({numberedFrame("pm_ani", static_cast<int>(i) + 1), 260, 340, {kCentre, {0.5, 0.5}},
                                [step](Pencil& p) { drawFigure(p, kFeet, step.facingLeft, passerBuild(), step.pose); }});
    }
    return sheet;
}

}  // namespace assetgen
