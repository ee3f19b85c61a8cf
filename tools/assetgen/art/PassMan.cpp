// The passer beside the ball basket: takes a ball from the basket, bounce-passes it
// to the shooter with both hands and urges him on. Frame 1 (and 15) is his still pose.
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

// A two-handed bounce pass: he turns to the basket and takes a ball, brings it to his
// chest with both hands as he steps towards the shooter, and pushes it down and forward;
// it leaves his hands where the pass ball starts, in the frame shown when the ball is
// launched. His arms follow it, pointing at the floor where it bounces, then he urges
// the shooter on and settles back.
std::vector<Step> passSteps() {
    std::vector<Step> steps;
    steps.push_back({idle()});
    Pose bend = withHands(idle(), {54, 150}, {62, 142});  // turned to the basket
    bend.lean = 28;
    bend.hip = {-6, 146};
    steps.push_back({bend, true});
    Pose grab = withHands(bend, {70, 172}, {76, 160});
    grab.ball = Vec{78, 178};
    grab.hip = {-8, 140};
    steps.push_back({grab, true});
    // Wind-up: the ball at the chest in both hands, knees bent, weight on the back foot.
    Pose gather = idle();
    gather.hip = {-16, 144};
    gather.lean = -4;
    gather.ball = Vec{20, 204};
    gather.hand[0] = *gather.ball + Vec{6, 12};
    gather.hand[1] = *gather.ball + Vec{-10, -10};
    gather.foot[0] = {-34, 0};
    gather.foot[1] = {14, 0};
    gather.mouth = 0;
    steps.push_back({gather});
    // Release: stepped in, both arms pushing down and forward; the ball is at the hand-over
    // point between his hands.
    Pose push = idle();
    push.hip = {-34, 146};
    push.lean = 18;
    push.ball = kHandOver;
    push.hand[0] = kHandOver + Vec{-4, 20};
    push.hand[1] = kHandOver + Vec{-22, 4};
    push.foot[0] = {-56, 0};
    push.foot[1] = {18, 0};
    push.mouth = 2;
    steps.push_back({push});
    // Follow-through: arms straight after the ball, palms turned out, towards the bounce.
    Pose follow = push;
    follow.ball.reset();
    follow.hip = {-26, 146};
    follow.lean = 22;
    follow.hand[0] = {58, 128};
    follow.hand[1] = {50, 118};
    steps.push_back({follow});
    Pose hold = follow;
    hold.lean = 17;
    hold.hand[0] = {60, 142};
    hold.hand[1] = {54, 132};
    steps.push_back({hold});
    // Recovery: the back foot comes up, the arms drop.
    Pose recover = idle();
    recover.hip = {-10, 150};
    recover.lean = 8;
    recover.hand[0] = {36, 116};
    recover.hand[1] = {30, 110};
    recover.foot[0] = {-24, 0};
    recover.foot[1] = {20, 0};
    steps.push_back({recover});
    steps.push_back({withHands(idle(), {14, 98}, {20, 96})});
    // "Go on!": a fist pumped at chest height towards the shooter, twice.
    const Vec fists[] = {{34, 214}, {30, 186}, {36, 218}, {28, 180}};
    for (Vec fist : fists) {
        Pose urge = withHands(idle(), {-10, 88}, fist);
        urge.lean = fist.y > 200 ? 6 : 2;
        urge.mouth = 2;
        steps.push_back({urge});
    }
    steps.push_back({withHands(idle(), {-10, 84}, {20, 120})});
    steps.push_back({idle()});
    return steps;
}

}  // namespace

Sheet passManSheet() {
    Sheet sheet{"res/objects/passman/pm_ani_aliases.plist", {}};
    std::vector<Step> steps = passSteps();
    for (size_t i = 0; i < steps.size(); ++i) {
        Step step = steps[i];
        sheet.frames.push_back(
            {numberedFrame("pm_ani", static_cast<int>(i) + 1), 260, 340, {kCentre, {0.5, 0.5}}, [step](Pencil& p) {
                 drawFigure(p, kFeet, step.facingLeft, passerBuild(), step.pose);
             }});
    }
    return sheet;
}

}  // namespace assetgen
