#pragma once
#include <optional>

#include "../Pencil.h"

namespace assetgen {

// Proportions and clothes of one person; every length in design pixels.
struct Build {
    double headRadius = 28;
    double neck = 10;
    double torso = 104;  // hip to the base of the neck
    double upperArm = 64;
    double foreArm = 62;
    double thigh = 84;
    double shin = 84;
    double chest = 27;   // half the thickness of the trunk seen from the side
    double limb = 10.5;  // half the thickness of an arm
    double leg = 14;     // half the thickness of a thigh
    Colour shirt = palette::jerseyRed;
    Colour shorts = palette::shortsDark;
    Colour hair = palette::hairDark;
    Colour shoes = palette::shoeWhite;
    bool longShorts = true;  // shorts to the knee (players) or trousers cut above the ankle
    bool cap = false;
    int number = 0;  // jersey number, 0 for none
};

// One moment of a movement, in the figure's own frame: origin at the point between
// the feet on the ground, +x the way the figure faces. Hands and feet are targets;
// elbows and knees follow by two-bone reach.
struct Pose {
    Vec hip{0, 168};
    double lean = 0;                 // trunk tilt from upright, degrees, + forward
    double headTilt = 0;             // extra nod, degrees, + down towards the chest
    Vec hand[2]{{-8, 86}, {8, 86}};  // [0] far side, [1] near side
    Vec foot[2]{{-12, 0}, {12, 0}};
    std::optional<Vec> ball;  // centre of a ball held or near the hands
    double ballSpin = 0;
    double ballSquash = 1;  // height over width of the ball pressed on the floor; 1 round
    double mouth = 0;       // -1 sad, 0 calm, 1 smiling, 2 open (cheering)
    Vec drag{0, 0};         // how far loose hair and the shirt's hem trail behind the movement
    bool eyesClosed = false;
};

Pose mix(const Pose& a, const Pose& b, double t);

// Draws the figure with its feet point at `anchor` (design coordinates).
void drawFigure(Pencil& p, Vec anchor, bool facingLeft, const Build& build, const Pose& pose);

}  // namespace assetgen
