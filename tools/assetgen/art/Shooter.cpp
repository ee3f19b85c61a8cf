// The shooter: stands at the right of the court facing the basket, catches, dribbles,
// jumps and shoots. Every frame shares one canvas anchored at his feet.
#include <string>

#include "Art.h"
#include "Figure.h"
#include "Names.h"

namespace assetgen {
namespace {

constexpr Vec kFeet{1430, 70};  // bottom-centre anchor of every shooter frame
constexpr int kCanvasW = 300;
constexpr int kCanvasH = 600;

Build shooterBuild() {
    Build b;
    b.upperArm = 68;
    b.foreArm = 64;
    b.number = 7;
    return b;
}

// Local coordinates: +x towards the basket. The shot leaves design (1380, 570).
constexpr Vec kRelease{kFeet.x - 1380, 570 - kFeet.y};

Pose holding(Vec ball, double hipY = 168) {
    Pose p;
    p.hip = {0, hipY};
    p.ball = ball;
    p.hand[0] = ball + Vec{4, 14};
    p.hand[1] = ball + Vec{-16, -4};
    return p;
}

Pose standWithBall() {
    Pose p = holding({30, 182});
    p.mouth = 1;
    return p;
}

Pose ready() {  // empty hands held out for the pass
    Pose p;
    p.hip = {0, 166};
    p.hand[0] = {44, 196};
    p.hand[1] = {52, 182};
    p.foot[0] = {-18, 0};
    p.foot[1] = {16, 0};
    p.mouth = 1;
    return p;
}

// In the air: feet hang under the hip with the knees a little bent.
Pose airborne(Pose p, double lift) {
    p.hip.y = 168 + lift;
    p.foot[0] = {-16, lift + 6};
    p.foot[1] = {4, lift + 12};
    return p;
}

Pose crouch(Pose p, double depth) {
    p.hip.y = 168 - depth;
    p.hip.x = -depth * 0.3;
    p.lean = depth * 0.5;
    p.foot[0] = {-16, 0};
    p.foot[1] = {14, 0};
    return p;
}

Pose shootingHands(Pose p, Vec ball) {  // one hand under the ball, one at its side
    p.ball = ball;
    p.hand[1] = ball + Vec{-10, -20};
    p.hand[0] = ball + Vec{6, -16};
    return p;
}

std::vector<Pose> standPoses() { return {standWithBall()}; }

std::vector<Pose> dribblePoses() {
    const Vec balls[7] = {{34, 168}, {44, 118}, {50, 62}, {50, 30}, {48, 80}, {42, 132}, {30, 178}};
    std::vector<Pose> poses;
    for (int i = 0; i < 7; ++i) {
        Pose p = crouch(Pose{}, 14);
        p.ball = balls[i];
        p.ballSpin = i * 25.0;
        p.hand[1] = i < 3 || i > 4 ? balls[i] + Vec{-6, 24} : Vec{44, 104};
        p.hand[0] = {-20, 120};
        p.mouth = 1;
        poses.push_back(p);
    }
    poses.back() = standWithBall();
    return poses;
}

std::vector<Pose> jumpPoses() {
    std::vector<Pose> poses;
    poses.push_back(shootingHands(crouch(Pose{}, 16), {30, 196}));
    poses.push_back(shootingHands(crouch(Pose{}, 30), {30, 236}));
    Pose rise = shootingHands(crouch(Pose{}, 6), {36, 326});
    poses.push_back(rise);
    poses.push_back(shootingHands(airborne(Pose{}, 30), {42, 410}));
    poses.push_back(shootingHands(airborne(Pose{}, 70), {47, 470}));
    Pose apex = shootingHands(airborne(Pose{}, 95), kRelease);
    apex.headTilt = -12;
    poses.push_back(apex);
    return poses;
}

std::vector<Pose> throwPoses() {
    std::vector<Pose> poses;
    Pose release = airborne(Pose{}, 95);
    release.hand[1] = kRelease + Vec{2, -16};
    release.hand[0] = kRelease + Vec{14, -14};
    release.headTilt = -12;
    poses.push_back(release);
    Pose follow = airborne(Pose{}, 70);
    follow.hand[1] = {76, 430};
    follow.hand[0] = {84, 420};
    follow.headTilt = -8;
    poses.push_back(follow);
    Pose fall = airborne(Pose{}, 30);
    fall.hand[1] = {80, 360};
    fall.hand[0] = {86, 350};
    poses.push_back(fall);
    Pose land = crouch(Pose{}, 22);
    land.hand[1] = {66, 250};
    land.hand[0] = {72, 240};
    poses.push_back(land);
    poses.push_back(ready());
    return poses;
}

// The pass ball bounces up to his chest from the left and is taken off the court where
// design (1410, 326) is, a few frames into the first catch frame: that frame already
// holds the ball there, so the hands are never empty. Then he pulls it down to his hip.
constexpr Vec kPassArrival{kFeet.x - 1410, 326 - kFeet.y};

std::vector<Pose> catchPoses() {
    Pose arrive;
    arrive.hip = {0, 166};
    arrive.ball = kPassArrival + Vec{4, -2};
    arrive.hand[0] = *arrive.ball + Vec{14, 12};
    arrive.hand[1] = *arrive.ball + Vec{-10, -18};
    arrive.foot[0] = {-18, 0};
    arrive.foot[1] = {16, 0};
    arrive.mouth = 2;
    Pose pullIn = holding({28, 222}, 164);
    pullIn.lean = 4;
    pullIn.mouth = 1;
    return {arrive, pullIn, standWithBall()};
}

std::vector<Pose> gameOverPoses() {
    Pose shock;
    shock.hand[0] = {12, 318};
    shock.hand[1] = {-4, 322};  // hands on the head
    shock.mouth = 2;
    shock.headTilt = -10;
    Pose slump = crouch(Pose{}, 10);
    slump.hand[0] = {10, 100};
    slump.hand[1] = {-6, 96};
    slump.headTilt = 35;
    slump.lean = 14;
    slump.mouth = -1;
    Pose bent = crouch(Pose{}, 30);
    bent.lean = 38;
    bent.headTilt = 30;
    bent.hand[0] = {40, 102};
    bent.hand[1] = {34, 96};  // hands on the knees
    bent.mouth = -1;
    bent.eyesClosed = true;
    return {shock, slump, bent};
}

std::vector<Pose> retryPoses() {
    Pose up = crouch(Pose{}, 12);
    up.hand[0] = {20, 120};
    up.hand[1] = {8, 110};
    up.lean = 10;
    Pose stretch;
    stretch.hand[0] = {20, 420};
    stretch.hand[1] = {-10, 424};  // a stretch with both arms up: ready again
    stretch.mouth = 1;
    return {up, stretch, ready()};
}

Sheet shooterSheet(const std::string& code, const std::vector<Pose>& poses) {
    Sheet sheet{"res/objects/shooter/sh_" + code + "_aliases.plist", {}};
    for (size_t i = 0; i < poses.size(); ++i) {
        Pose pose = poses[i];
        sheet.frames.push_back({numberedFrame("sh_" + code, static_cast<int>(i) + 1), kCanvasW, kCanvasH,
                                {kFeet, {0.5, 0}},
                                [pose](Pencil& p) { drawFigure(p, kFeet, true, shooterBuild(), pose); }});
    }
    return sheet;
}

}  // namespace

std::vector<Sheet> shooterSheets() {
    std::vector<Sheet> sheets;
    sheets.push_back(shooterSheet("st", standPoses()));
    sheets.push_back(shooterSheet("bo", dribblePoses()));
    sheets.push_back(shooterSheet("ju", jumpPoses()));
    sheets.push_back(shooterSheet("mp", throwPoses()));
    sheets.push_back(shooterSheet("pa", catchPoses()));
    Sheet fa = shooterSheet("fa", gameOverPoses());
    // The retry frames have no sheet of their own; they travel with the game-over ones.
    for (Picture& p : shooterSheet("re", retryPoses()).frames) fa.frames.push_back(std::move(p));
    sheets.push_back(std::move(fa));
    return sheets;
}

}  // namespace assetgen
