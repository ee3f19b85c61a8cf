/*
 * Moves a ball and its shadow along precomputed legs, either a half parabola for a drop or a full
 * one for an arc. Starting a leg sets position, speeds and gravity in units per frame, and update
 * then advances one frame per call. Bouncing and pass balls test after each move whether the leg
 * has ended, and step on to the next one until the ball leaves the court or runs out of steps.
 * Removal drops the sprites, and the missing ball sprite tells the owner that the ball is
 * finished.
 */
#include "Objects/Ball/CBall.h"

#include <algorithm>
#include <array>

#include "Common/DesignUnits.h"
#include "Common/RemoveFromScene.h"
#include "Layers/MainGameScene.h"
#include "Managers/AudioMgr.h"

namespace {

constexpr const char* kBallPicture = "res/objects/ball/ball_01@1920.png";
constexpr const char* kShotShadowPicture = "res/objects/shadow/shadow_01@1920.png";
constexpr const char* kGroundShadowPicture = "res/objects/shadow/shadow_02@1920.png";
constexpr int kBallZ = 4;
constexpr int kShadowZ = 3;
constexpr int kPassBallZ = 5;
// Turns leg durations into frame counts. The leg speeds ignore dt, so durations hold only at about
// 60 updates a second.
constexpr float kFramesPerSecond = 60.0f;
constexpr float kShotShadowY = 75.0f;
constexpr float kShadowBelowGround = 25.0f;
constexpr float kSpinPerFrame = 10.0f;
constexpr float kPassSpinPerFrame = 5.0f;
// One past the four legs of a bounce; a ball at this step is removed.
constexpr int kFinishedStep = 5;

// The court's bounds, design units: beyond them a bouncing ball has left the court.
constexpr float kLowestBallY = -100.0f;
// A higher shadow means a ball further back on the court. In success case 2 the last leg takes the
// shadow from 295 to 455, so the ball is removed partway through it.
constexpr float kHighestShadowY = 400.0f;
constexpr float kLeftmostShadowX = -30.0f;
constexpr float kRightmostShadowX = 1950.0f;

// The pass: a drop from the passer's hands to the floor, then one bounce to the shooter.
constexpr engine::Vec2 kPassStart{1130.0f, 387.0f};
// Ends the drop and starts the arc, so the two legs join here.
constexpr engine::Vec2 kPassFloor{1250.0f, 202.0f};
constexpr engine::Vec2 kPassTarget{1634.0f, 67.0f};
constexpr float kPassDropSeconds = 0.2f;
constexpr float kPassArcSeconds = 0.4f;
constexpr float kPassArcPeak = 200.0f;

// One leg of a bouncing ball; seconds 0 means that the step starts no leg.
struct Leg {
    float seconds;
    engine::Vec2 to;
    float peak;  // arcs only
};

// Each leg stores just its target, because its start is the previous leg's target. An empty leg
// starts nothing: the ball keeps its last motion and end point while bounceStep moves on.
struct Bounce {
    // Sets the direction of spin and the side on which hasEndedLeg tests x.
    bool isMovingRight;
    bool isFading;
    int ballZ;
    engine::Vec2 dropFrom;
    std::array<Leg, 4> legs;  // step 1 (the drop) to step 4
};

// Index = shooting case - 1.
constexpr std::array<Bounce, 7> kSuccessBounces = {{
    {false, false, 4, {175, 539}, {{{0.3f, {100, 100}, 0}, {1.0f, {-100, 80}, 300}, {1.0f, {-200, 50}, 200}, {}}}},
    {true,
     true,
     4,
     {175, 539},
     {{{0.5f, {240, 100}, 0}, {1.0f, {500, 150}, 400}, {1.0f, {800, 320}, 300}, {1.0f, {950, 480}, 200}}}},
    {true,
     false,
     6,
     {220, 560},
     {{{0.5f, {450, 100}, 0}, {1.0f, {830, 30}, 300}, {1.0f, {1210, -40}, 200}, {1.0f, {1590, -110}, 100}}}},
    {false, false, 4, {175, 539}, {{{0.3f, {100, 100}, 0}, {1.0f, {-30, 150}, 300}, {1.0f, {-100, 320}, 200}, {}}}},
    {true,
     false,
     4,
     {175, 539},
     {{{0.5f, {200, 100}, 0}, {1.0f, {350, 80}, 300}, {1.0f, {450, 0}, 200}, {1.0f, {530, -100}, 150}}}},
    {true, false, 4, {}, {}},
    {true, false, 4, {}, {}},
}};
constexpr std::array<Bounce, 7> kFailureBounces = {{
    {true,
     false,
     8,
     {300, 680},
     {{{0.5f, {900, 100}, 0}, {0.8f, {1400, 40}, 400}, {0.8f, {1900, -20}, 300}, {0.8f, {2400, -80}, 100}}}},
    {true,
     false,
     6,
     {260, 700},
     {{{0.5f, {900, 100}, 0}, {0.8f, {1400, 180}, 400}, {0.8f, {1900, 260}, 300}, {0.8f, {2400, 340}, 100}}}},
    {false, false, 4, {100, 561}, {{{0.5f, {-20, 0}, 0}, {1.0f, {-100, -80}, 300}, {1.0f, {-180, -160}, 100}, {}}}},
    {false, false, 4, {236, 583}, {{{0.5f, {415, 100}, 0}, {1.0f, {900, -20}, 200}, {1.0f, {1200, -140}, 50}, {}}}},
    {true, false, 4, {90, 521}, {{{0.5f, {50, 80}, 0}, {1.0f, {10, -20}, 200}, {1.0f, {-30, -80}, 50}, {}}}},
    {true, true, 4, {175, 663}, {{{0.4f, {700, 270}, 0}, {1.0f, {950, 380}, 300}, {1.0f, {1200, 490}, 100}, {}}}},
    {false, false, 4, {180, 552}, {{{0.2f, {80, 50}, 0}, {1.0f, {-50, 50}, 400}, {1.0f, {-180, 50}, 200}, {}}}},
}};

// Null for a case outside the table.
const Bounce* bounceFor(bool success, int shootingCase) {
    // Both tables have seven entries, so one size check covers either choice.
    if (shootingCase < 1 || shootingCase > static_cast<int>(kSuccessBounces.size())) {
        return nullptr;
    }
    return &(success ? kSuccessBounces : kFailureBounces)[shootingCase - 1];
}

}  // namespace

void CBall::addPictures(std::vector<std::string>& pictures) {
    pictures.insert(pictures.end(), {kBallPicture, kShotShadowPicture, kGroundShadowPicture});
}

CBall::~CBall() { release(); }

// Prepares the state but starts no leg: setProcessThreeInfosByCase does that for a bouncing ball
// and checkBouncePassBall for a pass. The outcome and case are kept because the later bounces look
// up their legs with them.
void CBall::init(bool success, int shootingCaseOfShot, int type) {
    ballType = type;
    isSuccess = success;
    shootingCase = shootingCaseOfShot;
    if (type == kTypeBouncing || type == kTypePass) {
        bounceStep = 1;
    }
    // Must come after ballType is set, since the type chooses the shadow picture.
    createSprites();
}

void CBall::createSprites() {
    // Removes earlier sprites first, so a second call does not leave a stray pair in the scene.
    gl_removeFromScene(shadowSprite);
    gl_removeFromScene(ballSprite);
    const float xScale = gl_xScale();
    ballSprite = engine::Sprite::create(kBallPicture);
    ballSprite->setScale(xScale);
    ballSprite->setPosition(ballPos);
    shadowSprite = engine::Sprite::create(ballType == kTypeShot ? kShotShadowPicture : kGroundShadowPicture);
    shadowSprite->setScale(xScale);
    shadowSprite->setPosition(shadowPos);
    MainGameScene::getInstance()->addChild(ballSprite, kBallZ);
    MainGameScene::getInstance()->addChild(shadowSprite, kShadowZ);
}

void CBall::removeBallAndShadow() {
    gl_removeFromScene(ballSprite);
    gl_removeFromScene(shadowSprite);
}

void CBall::update(float dt) {
    // Moves first, so that the leg test below sees this frame's position. A shot is only moved;
    // its end is not tested here.
    updateWithShootingProcess(dt);
    if (ballType == kTypeBouncing || ballType == kTypePass) {
        updateBouncingBall(dt);
    }
}

// Changes nothing despite its name: it reports whether the ball sprite is gone.
bool CBall::updateDestroyBouncingBall(float /*dt*/) { return ballSprite == nullptr; }

void CBall::parabolaLogic(float legDuration, engine::Vec2 start, engine::Vec2 end, float peak, float startRotation,
                          float ringLine) {
    startPos = gl_designPoint(start);
    endPos = gl_designPoint(end);
    ballPos = startPos;
    // A shot's shadow stays at a fixed height, while the others start 25 design units below the
    // ball's starting point.
    shadowPos = ballType == kTypeShot ? engine::Vec2{ballPos.x, gl_designLength(kShotShadowY)}
                                      : startPos - engine::Vec2{0.0f, gl_designLength(kShadowBelowGround)};
    duration = legDuration;
    height = gl_designLength(peak);
    rotation = startRotation;
    ringLineX = ringLine;
    const float frames = legDuration * kFramesPerSecond;
    // The slope of the floor per frame, so that an arc can land higher or lower than it began.
    // From y 100 to 80 in 1 s this is 20 / 60, about 0.33. A shot has none and comes back to its
    // starting height.
    groundVelY = ballType == kTypeShot ? 0.0f : (startPos.y - endPos.y) / frames;
    velX = (endPos.x - startPos.x) / frames;
    velY = (height + height) / (frames / 2);
    // With N frames the speed is 2h / (N/2) and gravity 2h / (N/2)². For 1 s and a peak of 300
    // that is 20 and about 0.67, so the upward speed reaches zero after 30 frames, halfway
    // through.
    gravity = (height + height) / ((((legDuration / 2) * legDuration) / 2) * (kFramesPerSecond * kFramesPerSecond));
}

void CBall::halfParabolaLogic(float legDuration, engine::Vec2 start, engine::Vec2 end) {
    startPos = gl_designPoint(start);
    endPos = gl_designPoint(end);
    ballPos = startPos;
    // The start height cancels out, which puts the shadow 25 design units below the landing height
    // from the first frame.
    shadowPos = startPos - engine::Vec2{0.0f, (startPos.y - endPos.y) + gl_designLength(kShadowBelowGround)};
    duration = legDuration;
    height = startPos.y - endPos.y;
    groundVelY = 0.0f;
    velX = (endPos.x - startPos.x) / (legDuration * kFramesPerSecond);
    velY = 0.0f;
    // Fall from rest: gravity is 2h / N². The pass drops 185 in 0.2 s, or 12 frames, giving 370 /
    // 144, about 2.57, and the ball reaches the floor on the twelfth frame.
    gravity = (height + height) / ((legDuration * legDuration) * (kFramesPerSecond * kFramesPerSecond));
}

void CBall::updateWithShootingProcess(float dt) {
    // Applied once per call, before the move and without dt, to match the per-frame speeds set at
    // the start of the leg.
    velY -= gravity;
    if (ballType == kTypePass) {
        rotation += dt * kFramesPerSecond * kPassSpinPerFrame;
    } else {
        rotation += (isMovingRight ? 1.0f : -1.0f) * dt * kFramesPerSecond * kSpinPerFrame;
    }
    ballPos = ballPos + engine::Vec2{velX, velY};
    shadowPos.x = ballPos.x;
    if (ballType == kTypeShot) {
        shadowPos.y = gl_designLength(kShotShadowY);
    } else if (ballType == kTypeBouncing || ballType == kTypePass) {
        // Shifts ball and shadow alike, so the slope of the floor does not change the gap between
        // them.
        ballPos.y -= groundVelY;
        shadowPos.y -= groundVelY;
        if (ballType == kTypeBouncing && isFading) {
            // Loses 60 a second; over the 3.5 s of legs in success case 2 that is up to 210.
            opacity = std::max(opacity - dt * kFramesPerSecond, 0.0f);
        }
    }
    showOnScreen();
}

void CBall::showOnScreen() {
    // Clamped before the cast because a value outside 0 to 255 does not fit the byte.
    const auto shownOpacity = static_cast<std::uint8_t>(std::clamp(opacity, 0.0f, 255.0f));
    // The sprites may already be removed while updates still arrive, hence the null checks.
    if (ballSprite) {
        ballSprite->setPosition(ballPos);
        ballSprite->setRotation(rotation);
        ballSprite->setOpacity(shownOpacity);
    }
    if (shadowSprite) {
        shadowSprite->setPosition(shadowPos);
        shadowSprite->setOpacity(shownOpacity);
    }
}

bool CBall::hasLeftCourt() const {
    return ballPos.y < gl_designLength(kLowestBallY) || shadowPos.y > gl_designLength(kHighestShadowY) ||
           shadowPos.x < gl_designLength(kLeftmostShadowX) || shadowPos.x > gl_designLength(kRightmostShadowX);
}

bool CBall::hasEndedLeg() const {
    // The tolerances absorb the overshoot and shortfall of whole-frame steps; the drop has the
    // tighter ones.
    const float toleranceY = bounceStep == 1 ? gl_designLength(10) : gl_designLength(25);
    const float toleranceX = bounceStep == 1 ? gl_designLength(5) : gl_designLength(10);
    if (ballPos.y > endPos.y + toleranceY) {
        return false;
    }
    // Height alone is not enough. In success case 2 the second leg goes from y 100 to 150, so the
    // ball is below the height limit of 175 at its start; the x test holds the leg open until x
    // reaches 490.
    return isMovingRight ? ballPos.x >= endPos.x - toleranceX : ballPos.x <= endPos.x + toleranceX;
}

void CBall::updateBouncingBall(float /*dt*/) {
    // Tested before the leg end, so a ball that has left the court starts no further leg and plays
    // no more bounce sounds.
    if (hasLeftCourt() || bounceStep == kFinishedStep) {
        removeBallAndShadow();
        return;
    }
    if (!hasEndedLeg()) {
        return;
    }
    ++bounceStep;
    if (ballType == kTypeBouncing) {
        checkBounceByCase(isSuccess, shootingCase);
    } else {
        checkBouncePassBall();
    }
}

// Starts a bouncing ball's first leg. Call it after init, which sets bounceStep to 1. A case
// outside the table leaves direction, fading and order unchanged and starts no leg.
void CBall::setProcessThreeInfosByCase(bool success, int shootingCaseOfShot) {
    if (const Bounce* bounce = bounceFor(success, shootingCaseOfShot)) {
        isMovingRight = bounce->isMovingRight;
        isFading = bounce->isFading;
        if (ballSprite) {
            ballSprite->setLocalZOrder(bounce->ballZ);
        }
    }
    checkBounceByCase(success, shootingCaseOfShot);
}

void CBall::checkBounceByCase(bool success, int shootingCaseOfShot) {
    const Bounce* bounce = bounceFor(success, shootingCaseOfShot);
    if (bounce && bounceStep >= 1 && bounceStep <= static_cast<int>(bounce->legs.size())) {
        const Leg& leg = bounce->legs[bounceStep - 1];
        if (leg.seconds > 0.0f) {
            if (bounceStep == 1) {
                halfParabolaLogic(leg.seconds, bounce->dropFrom, leg.to);
            } else {
                // Starts from the previous target rather than the ball's actual position, so small
                // overshoots do not add up from leg to leg.
                parabolaLogic(leg.seconds, bounce->legs[bounceStep - 2].to, leg.to, leg.peak, 0.0f, 0.0f);
            }
        }
    }
    // Step 1 is the drop from the ring, with no floor contact yet. Later steps sound even where
    // the table has no leg.
    if (bounceStep != 1) {
        AudioMgr::getInstance()->playEffect(kSfxBounce, false);
    }
}

void CBall::checkBouncePassBall() {
    isMovingRight = true;
    if (ballSprite) {
        ballSprite->setLocalZOrder(kPassBallZ);
    }
    // Steps beyond 2 start no new leg; the ball carries on with the motion of the arc.
    if (bounceStep == 1) {
        halfParabolaLogic(kPassDropSeconds, kPassStart, kPassFloor);
    } else if (bounceStep == 2) {
        parabolaLogic(kPassArcSeconds, kPassFloor, kPassTarget, kPassArcPeak, 0.0f, 0.0f);
        AudioMgr::getInstance()->playEffect(kSfxBounce, false);
    }
}

// More than a getter: it overwrites startPos, endPos and shadowPos, so calling it during a leg
// would move the end that hasEndedLeg tests. The result is x 1130, y 177 in design units, from 202
// - 25.
engine::Vec2 CBall::getShadowInitPos() {
    startPos = gl_designPoint(kPassStart);
    endPos = gl_designPoint(kPassFloor);
    shadowPos = startPos - engine::Vec2{0.0f, (startPos.y - endPos.y) + gl_designLength(kShadowBelowGround)};
    return shadowPos;
}

void CBall::release() { removeBallAndShadow(); }
