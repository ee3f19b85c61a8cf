/*
 * Turns a pose, given as a hip position plus targets for hands and feet, into a drawn side-view
 * person. The pose is first solved into joint positions by two-bone geometry, in local coordinates
 * where the figure faces +x and the anchor is the origin. Body parts are then built in that space
 * and passed through a mapper that shifts them to the anchor and mirrors them for a figure facing
 * left. Depth comes from drawing order alone, so the sequence of calls matters. Poses can also be
 * blended to get in-between frames.
 */
#include "Figure.h"

#include <algorithm>
#include <cmath>

#include "Ball.h"
#include "GroundShadow.h"

namespace assetgen {
namespace {

// Elbow or knee of a two-bone limb from root towards target; bendSign +1 turns the
// joint counter-clockwise of the root-target line.
Vec joint(Vec root, Vec target, double a, double b, double bendSign) {
    Vec d = target - root;
    // Keeping the distance strictly between the folded and the stretched length leaves a real
    // triangle and a divisor above zero. Bones of 34 and 32 give a range of 2.01 to 65.99.
    double dist = std::clamp(length(d), std::abs(a - b) + 0.01, a + b - 0.01);
    // Law of cosines for the angle at the root; the joint then lies exactly one first bone away
    // from the root.
    double cosA = std::clamp((a * a + dist * dist - b * b) / (2 * a * dist), -1.0, 1.0);
    double angle = std::atan2(d.y, d.x) + bendSign * std::acos(cosA);
    return root + Vec{std::cos(angle), std::sin(angle)} * a;
}

// Pulls a target that is too far back along its own direction to full stretch: with bones of 34
// and 32, one 80 away ends up 66 away. Poses may therefore aim beyond reach to get a straight
// limb.
Vec reach(Vec root, Vec target, double a, double b) {
    Vec d = target - root;
    double len = length(d);
    return len > a + b ? root + d * ((a + b) / len) : target;
}

// Mirrors finished points, not the geometry, so the code before it can treat +x as forward. Radii
// need no change under a reflection, and the shirt number stays readable because only its centre
// is mapped.
struct Mapper {
    Vec anchor;
    bool mirror;
    Vec operator()(Vec local) const { return {anchor.x + (mirror ? -local.x : local.x), anchor.y + local.y}; }
    std::vector<Vec> operator()(std::vector<Vec> pts) const {
        for (Vec& v : pts)
            v = (*this)(v);
        return pts;
    }
};

// Joint positions in local coordinates, before mirroring. Index 0 is the far limb and 1 the near
// one.
struct Skeleton {
    Vec hip, neck, shoulder, head;
    Vec elbow[2], hand[2], knee[2], foot[2];
};

// Hand and foot targets are measured from the anchor, not the hip, so lowering the hip over
// planted feet bends the knees.
Skeleton solve(const Build& b, const Pose& pose) {
    Skeleton s;
    s.hip = pose.hip;
    s.neck = pose.hip + polar(b.torso, 90 - pose.lean);
    s.shoulder = pose.hip + polar(b.torso * 0.9, 90 - pose.lean);
    // The head follows only 70% of the lean: a lean of 10 tips the torso to 80 degrees but the
    // neck to 83, before any head tilt.
    s.head = s.neck + polar(b.neck + b.headRadius * 0.9, 90 - pose.lean * 0.7 - pose.headTilt);
    for (int i = 0; i < 2; ++i) {
        // The target is limited first, so that the elbow is solved for the hand position that is
        // actually drawn.
        s.hand[i] = reach(s.shoulder, pose.hand[i], b.upperArm, b.foreArm);
        s.elbow[i] = joint(s.shoulder, s.hand[i], b.upperArm, b.foreArm, -1);
        s.foot[i] = reach(s.hip, pose.foot[i], b.thigh, b.shin);
        // The opposite bend signs make the knee of a standing leg point forward and the elbow of a
        // hanging arm point back.
        s.knee[i] = joint(s.hip, s.foot[i], b.thigh, b.shin, +1);
    }
    return s;
}

void drawLeg(Pencil& p, const Mapper& m, const Build& b, const Skeleton& s, int i, double shade) {
    Stroke outline{.width = 2.2};
    Colour skin = palette::skin;
    Colour cloth = b.shorts;
    Colour shoe = b.shoes;
    // A shade below 1 darkens the far leg's skin and cloth; the shoe keeps its colour.
    if (shade < 1) {
        skin = {skin.r * shade, skin.g * shade, skin.b * shade, 1};
        cloth = {cloth.r * shade, cloth.g * shade, cloth.b * shade, 1};
    }
    Vec hip = s.hip, knee = s.knee[i], foot = s.foot[i];
    Vec ankle = foot + Vec{0, 8};
    if (b.longShorts) {
        // With long shorts the shin is bare skin, otherwise cloth covers it too. The lower part
        // goes first so that the upper one overlaps it at the knee.
        p.shape(m(capsulePoints(knee, ankle, b.leg * 0.75, b.leg * 0.55)), skin, outline);
        Vec shortsEnd = lerp(hip, knee, 1.05);
        p.shape(m(capsulePoints(hip, shortsEnd, b.leg * 1.35, b.leg * 1.05)), cloth, outline);
    } else {
        p.shape(m(capsulePoints(knee, ankle, b.leg * 0.8, b.leg * 0.65)), cloth, outline);
        p.shape(m(capsulePoints(hip, knee, b.leg * 1.1, b.leg * 0.85)), cloth, outline);
    }
    // Shoe: a rounded toe pointing forward.
    Vec toe = foot + Vec{b.leg * 1.6, 2};
    Vec heel = foot + Vec{-b.leg * 0.7, 3};
    p.shape(m(capsulePoints(heel, toe, b.leg * 0.62, b.leg * 0.55)), shoe, outline);
}

void drawArm(Pencil& p, const Mapper& m, const Build& b, const Skeleton& s, int i, double shade) {
    Stroke outline{.width = 2.2};
    Colour skin = palette::skin;
    Colour sleeve = b.shirt;
    if (shade < 1) {
        skin = {skin.r * shade, skin.g * shade, skin.b * shade, 1};
        sleeve = {sleeve.r * shade, sleeve.g * shade, sleeve.b * shade, 1};
    }
    // Drawn from the forearm up to the sleeve, each piece covering the seam of the one before,
    // with the hand last over the wrist.
    p.shape(m(capsulePoints(s.elbow[i], s.hand[i], b.limb * 0.9, b.limb * 0.75)), skin, outline);
    p.shape(m(capsulePoints(s.shoulder, s.elbow[i], b.limb * 1.05, b.limb * 0.9)), skin, outline);
    // Short sleeve over the top of the arm.
    Vec sleeveEnd = lerp(s.shoulder, s.elbow[i], 0.45);
    p.shape(m(capsulePoints(s.shoulder, sleeveEnd, b.limb * 1.45, b.limb * 1.25)), sleeve, outline);
    p.blob(m(s.hand[i]), b.limb * 1.05, b.limb * 1.05, skin, outline);
}

// Drag fades from hem to shoulders: a drag of -2 moves the back hem by 2, the front hem by 1.4 and
// the middle of the back by 0.8. The waistband ignores it and is drawn over the shirt.
void drawTrunk(Pencil& p, const Mapper& m, const Build& b, const Skeleton& s, Vec drag) {
    Vec up = normalized(s.neck - s.hip);
    Vec side = perpendicular(up) * -1.0;  // forward
    // Broad at the shoulders, narrower at the waist, with a rounded back; the loose hem
    // trails the movement, the back a little.
    std::vector<Vec> shirt = {
        s.hip - side * (b.chest * 0.85) - up * 6 + drag,
        s.hip + side * (b.chest * 0.8) - up * 6 + drag * 0.7,
        lerp(s.hip, s.shoulder, 0.6) + side * (b.chest * 0.95),
        s.shoulder + side * (b.chest * 1.0) + up * 4,
        s.neck + side * (b.chest * 0.45) + up * 2,
        s.neck - side * (b.chest * 0.55) + up * 2,
        s.shoulder - side * (b.chest * 1.1) + up * 2,
        lerp(s.hip, s.shoulder, 0.55) - side * (b.chest * 1.05) + drag * 0.4,
    };
    p.shape(m(shirt), b.shirt, {.width = 2.4});
    p.hatch(m(shirt), {.angle = 70, .spacing = 7, .darkness = 0.26});
    if (b.number > 0) {
        Vec centre = m(lerp(s.hip, s.neck, 0.55) + side * 2.0);
        p.text(std::to_string(b.number), centre, b.chest * 1.2, palette::white.withAlpha(0.9));
    }
    // Waistband of the shorts or trousers.
    std::vector<Vec> band = {s.hip - side * (b.chest * 0.95) - up * 8, s.hip + side * (b.chest * 0.9) - up * 8,
                             s.hip + side * (b.chest * 0.9) + up * 6, s.hip - side * (b.chest * 0.95) + up * 6};
    p.shape(m(band), b.shorts, {.width = 2.2});
}

void drawHead(Pencil& p, const Mapper& m, const Build& b, const Pose& pose, const Skeleton& s) {
    Stroke outline{.width = 2.4};
    double r = b.headRadius;
    Vec c = s.head;
    Vec up = normalized(s.head - s.neck);
    Vec fwd = perpendicular(up) * -1.0;
    p.shape(m(capsulePoints(s.neck - up * 4, s.neck + up * 6, r * 0.32, r * 0.3)), palette::skin, outline);
    p.blob(m(c), r, r * 1.05, palette::skin, outline);
    // Nose and chin on the forward side.
    p.shape(m({c + fwd * (r * 0.92) + up * (r * 0.05), c + fwd * (r * 1.2) - up * (r * 0.12),
               c + fwd * (r * 0.9) - up * (r * 0.25)}),
            palette::skin, {.width = 1.8});
    // Hair over the back and the top; a cap adds a peak.
    // Hair at the back of the head trails the movement more the further back it grows (a
    // cap holds it down).
    const Vec trail = b.cap ? Vec{0, 0} : pose.drag;
    std::vector<Vec> hair;
    for (int i = 0; i <= 11; ++i) {
        const double degrees = 35 + 15.0 * i;
        // The trail weight is 0 up to 110 degrees, 0.5 at 155 and 1 at 200, the last point of the
        // arc, so the hair over the brow stays put.
        hair.push_back(c + polar(r * 1.08, degrees) + trail * std::clamp((degrees - 110) / 90, 0.0, 1.0));
    }
    hair.push_back(c + fwd * (-r * 0.55) - up * (r * 0.35) + trail * 0.8);
    hair.push_back(c + fwd * (-r * 0.1) + up * (r * 0.45));
    // Under a cap this same outline takes the shirt colour and serves as the crown.
    p.shape(m(hair), b.cap ? b.shirt : b.hair, outline);
    if (b.cap) {
        p.shape(m({c + up * (r * 0.55) + fwd * (r * 0.3), c + up * (r * 0.6) + fwd * (r * 1.55),
                   c + up * (r * 0.4) + fwd * (r * 1.5), c + up * (r * 0.3) + fwd * (r * 0.3)}),
                b.shirt, outline);
    } else {
        p.hatch(m(hair), {.angle = 100, .spacing = 4, .darkness = 0.4});
    }
    // Ear, eye, brow and mouth.
    p.ellipse(m(c - fwd * (r * 0.15) - up * (r * 0.05)), r * 0.18, r * 0.24, {.width = 1.8});
    Vec eye = c + fwd * (r * 0.55) + up * (r * 0.15);
    if (pose.eyesClosed)
        p.line(m(eye - fwd * (r * 0.12)), m(eye + fwd * (r * 0.12)), {.width = 2});
    else
        p.fillEllipse(m(eye), r * 0.09, r * 0.12, palette::graphite);
    // A negative mouth value drops the front end of the brow below its rear end, giving a frown.
    p.line(m(eye + up * (r * 0.22) - fwd * (r * 0.12)),
           m(eye + up * (r * (pose.mouth < 0 ? 0.16 : 0.26)) + fwd * (r * 0.15)), {.width = 1.8});
    Vec mouth = c + fwd * (r * 0.68) - up * (r * 0.45);
    if (pose.mouth >= 2) {
        p.blob(m(mouth), r * 0.14, r * 0.17, Colour{0.55, 0.2, 0.2}, {.width = 1.6});
    } else {
        // Positive values lift the corners and lower the middle into a smile; negative ones do the
        // reverse.
        double curl = pose.mouth * r * 0.1;
        p.curve(m(mouth - fwd * (r * 0.2) + up * curl), m(mouth - fwd * (r * 0.05) - up * curl),
                m(mouth + fwd * (r * 0.05) - up * curl), m(mouth + fwd * (r * 0.15) + up * curl), {.width = 1.8});
    }
}

// A ball pressed on the floor flattens about the point where it touches, keeping its area.
void drawPoseBall(Pencil& p, Vec centre, const Pose& pose) {
    if (pose.ballSquash == 1) {
        drawBall(p, centre, kBallRadius, pose.ballSpin);
        return;
    }
    // Scaling about the contact point keeps the ball on the floor. A squash of 0.8 makes the
    // 52-wide ball 65 wide and 41.6 high; the value must not be zero, as it is also a divisor.
    const Vec contact = centre - Vec{0, kBallRadius};
    cairo_save(p.cairo());
    cairo_translate(p.cairo(), contact.x, contact.y);
    cairo_scale(p.cairo(), 1 / pose.ballSquash, pose.ballSquash);
    drawBall(p, {0, kBallRadius}, kBallRadius, pose.ballSpin);
    // Without the restore, the near arm drawn next would be stretched as well.
    cairo_restore(p.cairo());
}

}  // namespace

Pose mix(const Pose& a, const Pose& b, double t) {
    // Whatever is not blended below, such as the mouth and closed eyes, switches at the halfway
    // point, where b already applies.
    Pose r = t < 0.5 ? a : b;
    r.hip = lerp(a.hip, b.hip, t);
    r.lean = lerp(a.lean, b.lean, t);
    r.headTilt = lerp(a.headTilt, b.headTilt, t);
    for (int i = 0; i < 2; ++i) {
        r.hand[i] = lerp(a.hand[i], b.hand[i], t);
        r.foot[i] = lerp(a.foot[i], b.foot[i], t);
    }
    // When just one pose has a ball, it appears or vanishes at the halfway point instead of
    // sliding.
    if (a.ball && b.ball) r.ball = lerp(*a.ball, *b.ball, t);
    r.ballSpin = lerp(a.ballSpin, b.ballSpin, t);
    r.ballSquash = lerp(a.ballSquash, b.ballSquash, t);
    r.drag = lerp(a.drag, b.drag, t);
    return r;
}

void drawFigure(Pencil& p, Vec anchor, bool facingLeft, const Build& build, const Pose& pose) {
    Mapper m{anchor, facingLeft};
    Skeleton s = solve(build, pose);
    // The shadow goes down first, under everything else, and is given the height of the lower
    // foot.
    drawGroundShadow(p, anchor, 1.7 * build.headRadius, std::min(pose.foot[0].y, pose.foot[1].y));
    constexpr double kFarShade = 0.82;
    drawArm(p, m, build, s, 0, kFarShade);
    drawLeg(p, m, build, s, 0, kFarShade);
    drawTrunk(p, m, build, s, pose.drag);
    drawLeg(p, m, build, s, 1, 1.0);
    drawHead(p, m, build, pose, s);
    // The ball comes after the head and before the near arm, so that the near hand lies over it.
    if (pose.ball) drawPoseBall(p, m(*pose.ball), pose);
    drawArm(p, m, build, s, 1, 1.0);
}

}  // namespace assetgen
