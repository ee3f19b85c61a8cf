/*
 * Drives a shot through its stages from the frame update. shootBall starts the flight; when the
 * ball crosses the ring line the ring animation starts, and when that ends score and lives are
 * settled and a bouncing ball is added to the list. During the flight a timer also starts the
 * passer's animation and the pass back to the shooter. One shot ball and one passing ball are
 * created in init and reused for every shot, so init must run before shootBall or update.
 */
#include "Managers/BallMgr.h"

#include <array>

#include "Common/DeleteAll.h"
#include "Common/DesignUnits.h"
#include "Layers/LayerLife.h"
#include "Layers/LayerScore.h"
#include "Layers/MainGameScene.h"
#include "Layers/UIButtonBall.h"
#include "Managers/AudioMgr.h"
#include "Objects/Ball/CBall.h"
#include "Objects/BasketRing/BasketRing.h"
#include "Objects/PassMan/PassMan.h"
#include "Objects/Shooter/Shooter.h"
#include "core/Engine.h"

namespace {

constexpr float kFlightSeconds = 0.7f;
constexpr engine::Vec2 kShooterHands{1380.0f, 570.0f};

// The pass, timed by the shot timer, and where the pass ball is caught and ends (design x).
constexpr float kPassTimerLimit = 0.6f;
constexpr float kPassManAniAt = 0.1f;
constexpr float kPassAt = 0.5f;
constexpr float kCatchX = 1350.0f;
constexpr float kPassEndX = 1410.0f;
constexpr engine::Vec2 kPassParking{1130.0f, 387.0f};

// One flight path in design coordinates. In all three flights the aim lies left of the ring line,
// for example 100 against 190, so the ball crosses the line before it reaches its aim.
struct Flight {
    engine::Vec2 aim;
    float peak;
    float ringLineX;
};

constexpr Flight kNearFlight{{100.0f, 570.0f}, 640.0f, 190.0f};
constexpr Flight kFarFlight{{50.0f, 570.0f}, 580.0f, 150.0f};
constexpr Flight kShortFlight{{150.0f, 570.0f}, 500.0f, 190.0f};

// Index = shooting case - 1.
constexpr std::array<const Flight*, 7> kSuccessFlights = {&kNearFlight, &kNearFlight, &kFarFlight, &kNearFlight,
                                                          &kNearFlight, nullptr,      nullptr};
// Read with the same index rule as the success table: case 1 is the far flight on a miss but the
// near flight on a hit.
constexpr std::array<const Flight*, 7> kFailureFlights = {&kFarFlight,  &kNearFlight, &kFarFlight,  &kNearFlight,
                                                          &kNearFlight, &kNearFlight, &kShortFlight};

}  // namespace

BallMgr::~BallMgr() { release(); }

void BallMgr::init() {
    shotBall = new CBall();
    passingBall = new CBall();
}

void BallMgr::update(float dt) { updateWithShooting(dt); }

void BallMgr::shootBall(bool success, int shotCase) {
    shotTimer = 0.0f;
    process = kProcessFlight;
    shootingCase = shotCase;
    // The outcome and the case must be stored before the call below, which reads both to choose
    // the flight and the sprites.
    isSuccess = success;
    createBallShadowSprites(kProcessFlight);
}

void BallMgr::passBall() {
    passPending = false;
    passingBall->init(isSuccess, shootingCase, CBall::kTypePass);
    passingBall->checkBouncePassBall();
    UIButtonBall::getInstance()->setUIBallScaleUpAndDown(UIButtonBall::kScaleModeGrow);
}

void BallMgr::setIsReceived(bool received) { isReceived = received; }

// Starts what belongs to a stage. The path is set before the flight sprites are made, and settling
// returns the process to idle because the bouncing ball then lives on in the list by itself.
void BallMgr::createBallShadowSprites(int p) {
    switch (p) {
        case kProcessFlight:
            setProcessOneInfosByCase(isSuccess, shootingCase);
            createSpritesByProcess(kProcessFlight);
            break;
        case kProcessRing: BasketRing::getInstance()->createBaksetRingAnimationByCase(isSuccess, shootingCase); break;
        case kProcessSettle:
            createSpritesByProcess(kProcessSettle);
            process = kProcessIdle;
            break;
        default: break;
    }
}

void BallMgr::setProcessOneInfosByCase(bool success, int shotCase) {
    if (shotCase < 1 || shotCase > static_cast<int>(kSuccessFlights.size())) {
        return;
    }
    // Success cases 6 and 7 have no entry, so for them no new path is set.
    if (const Flight* flight = (success ? kSuccessFlights : kFailureFlights)[shotCase - 1]) {
        shotBall->parabolaLogic(kFlightSeconds, kShooterHands, flight->aim, flight->peak, 0.0f, flight->ringLineX);
    }
}

void BallMgr::createSpritesByProcess(int p) {
    if (p == kProcessFlight) {
        shotBall->init(isSuccess, shootingCase, CBall::kTypeShot);
    } else if (p == kProcessSettle) {
        CBall* ball = new CBall();
        ball->init(isSuccess, shootingCase, CBall::kTypeBouncing);
        ball->setProcessThreeInfosByCase(isSuccess, shootingCase);
        ballList.push_back(ball);
    }
}

void BallMgr::updateWithShooting(float dt) {
    if (process == kProcessFlight) {
        updateShotFlight(dt);
    }
    // A separate test rather than an else, so a flight that ends in this update has its ring stage
    // looked at in the same frame.
    if (process == kProcessRing) {
        updateRingStage();
    }
    updateBouncingBalls(dt);
    if (passingBall && passingBall->getBallSprite()) {
        updatePassingBall(dt);
    }
}

void BallMgr::updateShotFlight(float dt) {
    shotBall->update(dt);
    if (shotTimer <= kPassTimerLimit) {
        updateWithPassTime(dt);
    }
    // The ball flies towards smaller x. Its position is in window units and the ring line in
    // design units, hence the conversion: at a scale of 0.5 a line at 190 is crossed below 95.
    if (shotBall->getPosBall().x < gl_designLength(shotBall->getRingLineX())) {
        process = kProcessRing;
        // Rearmed here for the next shot, since the pass timing does not run again until another
        // flight begins.
        passManAniPending = true;
        shotBall->removeBallAndShadow();
        createBallShadowSprites(kProcessRing);
    }
}

void BallMgr::updateRingStage() {
    engine::Sprite* ring = BasketRing::getInstance()->getBasketRingSprite();
    // The ring animation counts as finished once the sprite has no running actions; until then
    // score and lives wait.
    if (!ring || ring->getNumberOfRunningActions() > 0) {
        return;
    }
    process = kProcessSettle;
    BasketRing::getInstance()->createBasketRingSprite();
    LayerScore::getInstance()->checkScore(isSuccess);
    LayerLife::getInstance()->setLifeSpriteBySuccess(isSuccess);
    createBallShadowSprites(kProcessSettle);
}

void BallMgr::updateBouncingBalls(float dt) {
    ballListCursor = ballList.begin();
    while (ballListCursor != ballList.end()) {
        CBall* ball = *ballListCursor;
        // A finished ball is deleted and not updated again. erase returns the following element,
        // so the cursor advances by itself in that branch.
        if (ball->updateDestroyBouncingBall(dt)) {
            delete ball;
            ballListCursor = ballList.erase(ballListCursor);
        } else {
            ball->update(dt);
            ++ballListCursor;
        }
    }
}

void BallMgr::updatePassingBall(float dt) {
    passingBall->update(dt);
    const float x = passingBall->getPosBall().x;
    // isReceived lets the catch happen once per pass, and it is also the moment at which the shoot
    // button is released. A long frame that moves the ball from 1340 to 1420 performs the catch
    // and the removal below together.
    if (x > gl_designLength(kCatchX) && !isReceived) {
        Shooter::getInstance()->createShooterAni(Shooter::kStateCatch);
        isReceived = true;
        UIButtonBall::getInstance()->setIsShootingInUI(false);
    }
    if (x > gl_designLength(kPassEndX)) {
        passingBall->setPosBall({gl_designLength(kPassParking.x), gl_designLength(kPassParking.y)});
        passingBall->setPosShadow(passingBall->getShadowInitPos());
        passingBall->removeBallAndShadow();
        AudioMgr::getInstance()->playEffect(kSfxBallCatch, false);
    }
}

void BallMgr::updateWithPassTime(float dt) {
    if (MainGameScene::getInstance()->getGameOver()) {
        return;
    }
    // The timer advances only here, so it stands still once the game is over and no new pass is
    // started.
    shotTimer += dt;
    if (shotTimer >= kPassManAniAt && passManAniPending) {
        PassMan::getInstance()->createPassManAni();
        passManAniPending = false;
    }
    if (shotTimer >= kPassAt) {
        passPending = true;
        // Cleared so that the arriving ball triggers the catch again.
        isReceived = false;
    }
    if (passPending) {
        passBall();
    }
}

void BallMgr::clearBallList() { deleteAllAndClear(ballList); }

// Pointers are nulled after deletion, so a second call, such as the one from the destructor,
// deletes nothing twice.
void BallMgr::release() {
    clearBallList();
    delete passingBall;
    passingBall = nullptr;
    delete shotBall;
    shotBall = nullptr;
}
