/*
 * Runs the game-over overlay from the retry button's flight to the start of the next game. The
 * button takes no touch until its flight ends. After that, a press and a release on it reset the
 * game, start a timed pass on the main game layer and remove the overlay. Press and release use
 * two hit circles, and the pressed flag links them.
 */
#include "Layers/LayerGameOver.h"

#include "Common/CachedPicture.h"
#include "Common/DesignUnits.h"
#include "Common/RemoveFromScene.h"
#include "Layers/LayerLife.h"
#include "Layers/LayerScore.h"
#include "Layers/MainGameScene.h"
#include "Layers/UIButtonBall.h"
#include "Layers/UIButtonPause.h"
#include "Managers/BallMgr.h"
#include "Objects/PassMan/PassMan.h"
#include "Objects/Shooter/Shooter.h"

namespace {
constexpr int kBackgroundZ = 0;
constexpr int kButtonZ = 1;
constexpr int kShooterRetryAnimation = 8;
constexpr float kFlyInSeconds = 1.0f;
constexpr float kPassBallAfter = 0.4f;
constexpr float kBallButtonAfterPass = 0.8f;
constexpr float kButtonStartBelow = 220.0f;        // design pixels below the bottom edge
constexpr float kTouchCentreLeftOfButton = 14.0f;  // design pixels
constexpr int kAdCadence = 3;                      // every third retry, from the second on
constexpr int kAdRetryPhase = 2;
const engine::Vec2 kCentre{0.5f, 0.5f};
// A press is taken within the inner circle; a release still counts within the outer one.
const overlay::Style kPressStyle{overlay::HitShape::Circle, 1.1f, 200.0f};
// A finger lifted at 220 is past the press circle, so the button is no longer shown enlarged, yet
// the retry still counts.
const overlay::Style kReleaseStyle{overlay::HitShape::Circle, 1.1f, 250.0f};

}  // namespace

LayerGameOver::LayerGameOver() = default;

LayerGameOver::~LayerGameOver() { release(); }

LayerGameOver* LayerGameOver::create() { return engine::createAutoreleased<LayerGameOver>(); }

void LayerGameOver::onEnter() {
    engine::Layer::onEnter();
    // Listening starts while the button is still flying; isRetryButtonEnabled turns those early
    // touches away.
    touchListener = overlay::registerListener(this);
}

void LayerGameOver::onExit() {
    overlay::unregisterListener(touchListener);
    engine::Layer::onExit();
}

bool LayerGameOver::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    setName("LayerGameOver");
    createBackgroundSprite();
    createRetryBtnSprite();
    // Needs the sprite from the step before, as it runs an action on it.
    createAnimationRetrySprite();
    return true;
}

void LayerGameOver::createBackgroundSprite() {
    backgroundSprite = gl_addBackground(this, "game_retry_bg_01@1920.png", kBackgroundZ);
}

void LayerGameOver::createRetryBtnSprite() {
    // Used as a negative y, which puts the button's centre under the window's bottom edge for the
    // start of the flight.
    const float below = gl_designLength(kButtonStartBelow);
    retryButtonSprite =
        gl_addPicture(this, "game_retry_01@1920.png", kCentre, {gl_windowSize().width / 2, -below}, kButtonZ);
}

void LayerGameOver::createAnimationRetrySprite() {
    // The touch centre is fixed near the landing spot, 14 design pixels left of the picture's
    // final centre, and does not follow the flight.
    retryButtonCenter = gl_fromWindowCentre(-kTouchCentreLeftOfButton, 0.0f);
    // The callback captures a bare pointer to this layer. It runs on the sprite, which release
    // takes out with its actions, so it does not fire after the layer is gone.
    retryButtonSprite->runAction(engine::Sequence::create({
        engine::MoveTo::create(kFlyInSeconds, {gl_windowSize().width / 2, gl_windowSize().height / 2}),
        engine::CallFunc::create([this] { setButtonAfterAnimation(); }),
    }));
}

void LayerGameOver::setButtonAfterAnimation() { isRetryButtonEnabled = true; }

overlay::Button LayerGameOver::button() { return {&retryButtonSprite, &retryButtonCenter, &isRetryButtonPressed}; }

bool LayerGameOver::onTouchBegan(engine::Touch* touch) {
    if (!isRetryButtonEnabled) {
        return false;
    }
    const overlay::Button retry = button();
    if (overlay::pressFirstHit({&retry, 1}, kPressStyle, touch->getLocation()) < 0) {
        // A release outside the outer circle leaves the flag set from the earlier press, so a
        // later miss clears it here.
        isRetryButtonPressed = false;
        return false;
    }
    return true;
}

void LayerGameOver::onTouchMoved(engine::Touch* touch) {
    overlay::showHeld(retryButtonSprite, kPressStyle, overlay::contains(button(), kPressStyle, touch->getLocation()));
}

void LayerGameOver::onTouchEnded(engine::Touch* touch) {
    overlay::showHeld(retryButtonSprite, kReleaseStyle, false);
    if (overlay::contains(button(), kReleaseStyle, touch->getLocation())) {
        overlay::playButtonSound();
        handleLastTouch(touch);  // last: may remove this layer
    }
}

void LayerGameOver::handleLastTouch(engine::Touch* /*touch*/) {
    if (!isRetryButtonPressed) {
        return;
    }
    isRetryButtonPressed = false;
    // The reset comes before the close, because removing the layer may destroy it.
    retryEvents();
    doClose();
}

void LayerGameOver::retryEvents() {
    MainGameScene::getInstance()->setGameOver(false);
    LayerLife::getInstance()->createLife();
    LayerScore::getInstance()->setCurrScore(0);
    LayerScore::getInstance()->createScoreLabel();
    Shooter::getInstance()->createShooterAni(kShooterRetryAnimation);
    // The pause button works again at once, while the ball button waits for the timed pass.
    UIButtonPause::getInstance()->setTouchable(true);
    passThenShootingEnable();
    showAD();
}

// The pass man starts at 0 seconds, the ball is passed at 0.4, and the ball button comes back at
// 0.4 + 0.8 = 1.2, so that no shot can be asked for through it before then.
void LayerGameOver::passThenShootingEnable() {
    MainGameScene::getInstance()->runAction(engine::Sequence::create({
        engine::CallFunc::create(&LayerGameOver::callfuncPassManAni),
        engine::DelayTime::create(kPassBallAfter),
        engine::CallFunc::create(&LayerGameOver::callfuncPassBall),
        engine::DelayTime::create(kBallButtonAfterPass),
        engine::CallFunc::create(&LayerGameOver::callfuncUISetTouchable),
    }));
}

void LayerGameOver::showAD() {
    UIButtonPause* pauseButton = UIButtonPause::getInstance();
    // Counted before the test: a counter at 1 becomes 2, and 2 % 3 == 2 lets an ad be shown. The
    // next two retries give 3 and 4, with remainders 0 and 1, and leave the permission as it is.
    pauseButton->setCurrADNumPlus();
    if (pauseButton->getCurrADNum() % kAdCadence == kAdRetryPhase) {
        pauseButton->setADCanBeShown(true);
    }
}

void LayerGameOver::callfuncPassManAni() { PassMan::getInstance()->createPassManAni(); }

void LayerGameOver::callfuncPassBall() {
    BallMgr::getInstance()->passBall();
    BallMgr::getInstance()->setIsReceived(false);
}

void LayerGameOver::callfuncUISetTouchable() { UIButtonBall::getInstance()->setTouchableForced(true); }

void LayerGameOver::doClose() { removeFromParent(true); }

void LayerGameOver::release() {
    gl_removeFromScene(retryButtonSprite);
    gl_removeFromScene(backgroundSprite);
}
