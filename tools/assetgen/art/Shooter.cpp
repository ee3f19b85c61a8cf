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

Pose holding(Vec ball) {
    Pose p;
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

// The ball flattens where it meets the floor and stretches a little on its way down and up.
std::vector<Pose> dribblePoses() {
    const Vec balls[7] = {{34, 168}, {44, 118}, {50, 62}, {50, 28}, {48, 80}, {42, 132}, {30, 178}};
    const double squash[7] = {1, 1.03, 1.05, 0.88, 1.04, 1, 1};
    std::vector<Pose> poses;
    for (int i = 0; i < 7; ++i) {
        Pose p = crouch(Pose{}, 14);
        p.ball = balls[i];
        p.ballSquash = squash[i];
        p.ballSpin = i * 25.0;
        p.hand[1] = i < 3 || i > 4 ? balls[i] + Vec{-6, 24} : Vec{44, 104};
        p.hand[0] = {-20, 120};
        p.mouth = 1;
        poses.push_back(p);
    }
    poses.back() = standWithBall();
    return poses;
}

// Anticipation before the jump: he sinks with the ball, deepest in the second frame, then
// drives up through his legs; hair and shirt lag behind the rise. The last frame has the
// hands at the release point.
std::vector<Pose> jumpPoses() {
    std::vector<Pose> poses;
    poses.push_back(shootingHands(crouch(Pose{}, 20), {30, 192}));
    Pose load = shootingHands(crouch(Pose{}, 40), {34, 200});
    load.headTilt = 6;
    poses.push_back(load);
    Pose drive = shootingHands(crouch(Pose{}, 4), {36, 326});
    drive.foot[0] = {-20, 6};  // up on the toes
    drive.drag = {0, -6};
    poses.push_back(drive);
    Pose lift = shootingHands(airborne(Pose{}, 34), {42, 410});
    lift.drag = {0, -9};
    poses.push_back(lift);
    Pose rise = shootingHands(airborne(Pose{}, 74), {47, 470});
    rise.drag = {0, -5};
    poses.push_back(rise);
    Pose apex = shootingHands(airborne(Pose{}, 95), kRelease);
    apex.headTilt = -12;
    poses.push_back(apex);
    return poses;
}

// Follow-through: the shooting arm stays stretched towards the basket while he falls, the
// hair and hem float up as he drops, and the landing squashes him into a deep bend before
// he stands ready again.
std::vector<Pose> throwPoses() {
    std::vector<Pose> poses;
    Pose release = airborne(Pose{}, 95);
    release.hand[1] = kRelease + Vec{2, -16};
    release.hand[0] = kRelease + Vec{14, -14};
    release.headTilt = -12;
    poses.push_back(release);
    Pose follow = airborne(Pose{}, 72);
    follow.hand[1] = {96, 452};
    follow.hand[0] = {102, 440};
    follow.headTilt = -10;
    follow.drag = {0, 4};
    poses.push_back(follow);
    Pose fall = airborne(Pose{}, 30);
    fall.hand[1] = {100, 390};
    fall.hand[0] = {104, 378};
    fall.headTilt = -6;
    fall.drag = {0, 8};
    poses.push_back(fall);
    Pose land = crouch(Pose{}, 34);
    land.hand[1] = {70, 236};
    land.hand[0] = {76, 226};
    land.drag = {0, 4};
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
    // The catch gives with the ball: arms and knees soak it up as it comes in to the chest.
    Pose give = crouch(holding({26, 214}), 16);
    give.drag = {-3, 3};
    give.mouth = 1;
    return {arrive, give, standWithBall()};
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
        sheet.frames.push_back({numberedFrame("sh_" + code, static_cast<int>(i) + 1),
                                kCanvasW,
                                kCanvasH,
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
    for (Picture& p : shooterSheet("re", retryPoses()).frames)
        fa.frames.push_back(std::move(p));
    sheets.push_back(std::move(fa));
    return sheets;
}

}  // namespace assetgen
