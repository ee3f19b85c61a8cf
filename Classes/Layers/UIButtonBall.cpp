/*
 * Turns one press on the ball button into a dribble or a throw. While the finger is down, update()
 * adds up the hold time and moves the gauge. The release tells the two apart and, for a throw,
 * reads the gauge's height and settles hit or miss and the shooting case at once. The ball leaves
 * later, when a following update() finds the shooter's jump finished. Two flags gate new presses:
 * isTouchable, reopened here after the animation, and isShootingInUI, set here at the shot and
 * cleared through its setter.
 */
#include "Layers/UIButtonBall.h"

#include <array>
#include "Common/DesignUnits.h"
#include "Common/LayerInstance.h"

#include "Common/HitTest.h"
#include "Common/RandomDraw.h"
#include "Common/RemoveFromScene.h"
#include "Layers/LayerLife.h"
#include "Layers/MainGameScene.h"
#include "Layers/OverlayButton.h"
#include "Managers/AudioMgr.h"
#include "Managers/BallMgr.h"
#include "Objects/Shooter/Shooter.h"

namespace {

constexpr const char* kButtonPicture = "res/ui/ball/ball_ui@1920.png";
constexpr const char* kGaugeBarPicture = "res/ui/gauge/gauge_bar_01@1920.png";
constexpr const char* kGaugeAreaPicture = "res/ui/gauge/gauge_area_01@1920.png";
constexpr const char* kGaugeFillPicture = "res/ui/gauge/gauge_01@1920.png";
constexpr int kGaugeBarZ = 1;
constexpr int kGaugeFillZ = 2;
constexpr int kButtonZ = 2;
constexpr int kGaugeAreaZ = 3;

// Design lengths of the layout: the button's centre is this far in from the right and up
// from the bottom; the gauge frame's foot is offset from the button's centre.
constexpr float kButtonInset = 220.0f;
constexpr float kButtonRadius = 135.0f;
// With the button's centre 220 in and 220 up, the gauge's foot lies 220 - 140 = 80 from the right
// edge and 220 + 150 = 370 from the bottom, in design lengths.
constexpr engine::Vec2 kGaugeOffset{140.0f, 150.0f};
constexpr float kGaugeAreaRise = 396.0f;
constexpr float kGaugeFillRise = 7.0f;
constexpr engine::Vec2 kBottomMiddle{0.5f, 0.0f};

constexpr float kPressedLook = 1.1f;
constexpr float kScaleSpeed = 8.333333f;

// The gauge waits, then rises for kGaugeTravel seconds and falls back as long.
constexpr float kGaugeWait = 0.1f;
// One full rise takes this long, so the scoring band of 70 to 75 percent lasts from about 1.19 s
// to 1.275 s of gauge time, and comes by once more on the way down.
constexpr float kGaugeTravel = 1.7f;
// A press no longer than this is a dribble, not a throw.
constexpr float kDribblePress = 0.1f;
constexpr float kDribbleBounceAt = 0.35f;
constexpr float kDribbleEnd = 0.7f;

// The scoring band, in percent of the gauge: each band includes its lower bound, the top
// band also the upper bound.
constexpr float kScoringLowest = 70.0f;
constexpr float kScoringHighest = 75.0f;
struct ScoringBand {
    float lowest;
    int shootingCase;
};
constexpr std::array<ScoringBand, 5> kScoringBands = {{{74.0f, 3}, {73.0f, 2}, {72.0f, 1}, {71.0f, 4}, {70.0f, 5}}};
// Misses: drawn with equal chances from the group of the side that missed.
constexpr std::array<int, 4> kTooStrongCases = {1, 2, 3, 5};
// Case numbers overlap with the scoring ones: 4 is both a weak miss and a hit in the 71 band. The
// number therefore has meaning only together with isSuccess.
constexpr std::array<int, 3> kTooWeakCases = {4, 6, 7};

template <std::size_t N>
int drawCase(const std::array<int, N>& cases) {
    // The draw counts from 1, the array from 0: with four cases a draw of 4 picks index 3.
    return cases[gl_drawUniformInt(1, static_cast<int>(N)) - 1];
}

int scoringCase(float gaugeValue) {
    for (const ScoringBand& band : kScoringBands) {
        if (gaugeValue >= band.lowest) {
            return band.shootingCase;
        }
    }
    // Reached only by a value below the lowest bound, which the caller has already sorted out as a
    // miss.
    return kScoringBands.back().shootingCase;
}

bool isShooterAnimating() {
    engine::Sprite* shooter = Shooter::getInstance()->getShooterSprite();
    return shooter && shooter->getNumberOfRunningActions() > 0;
}

// The state keeps its value after the animation has run out, so both tests are needed: the right
// state, and no action left on the sprite.
bool shooterHasEnded(int state) { return Shooter::getInstance()->getAniState() == state && !isShooterAnimating(); }

}  // namespace

void UIButtonBall::addPictures(std::vector<std::string>& pictures) {
    pictures.insert(pictures.end(), {kButtonPicture, kGaugeBarPicture, kGaugeAreaPicture, kGaugeFillPicture});
}

UIButtonBall* UIButtonBall::m_pInstance = nullptr;

UIButtonBall::UIButtonBall() = default;

UIButtonBall::~UIButtonBall() { release(); }

UIButtonBall* UIButtonBall::create() { return engine::createAutoreleased<UIButtonBall>(); }

UIButtonBall* UIButtonBall::getInstance() {
    if (!m_pInstance) {
        m_pInstance = new UIButtonBall();
    }
    return m_pInstance;
}

bool UIButtonBall::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    setName("UIButtonBall");
    gl_takeOverInstance(m_pInstance, this);
    // The button comes first, since the gauge is placed relative to uiBallPos, which is computed
    // there.
    createButtonSprite();
    createGaugeSprites();
    return true;
}

void UIButtonBall::onEnter() {
    engine::Layer::onEnter();
    // The listener lives exactly as long as the layer is in a running scene; onExit() takes it
    // away again.
    touchListener = overlay::registerListener(this);
}

void UIButtonBall::onExit() {
    overlay::unregisterListener(touchListener);
    engine::Layer::onExit();
}

void UIButtonBall::createButtonSprite() {
    const float windowWidth = engine::Director::instance().getWinSize().width;
    uiBallPos = {windowWidth - gl_designLength(kButtonInset), gl_designLength(kButtonInset)};
    uiBallSprite = engine::Sprite::create(kButtonPicture);
    uiBallSprite->setScale(gl_xScale());
    uiBallSprite->setPosition(uiBallPos);
    addChild(uiBallSprite, kButtonZ);
}

void UIButtonBall::createGaugeSprites() {
    const engine::Vec2 barFoot =
        uiBallPos + engine::Vec2{gl_designLength(kGaugeOffset.x), gl_designLength(kGaugeOffset.y)};
    gaugeBarSprite = engine::Sprite::create(kGaugeBarPicture);
    gaugeBarSprite->setAnchorPoint(kBottomMiddle);
    gaugeBarSprite->setScale(gl_xScale());
    gaugeBarSprite->setPosition(barFoot);

    gaugeAreaSprite = engine::Sprite::create(kGaugeAreaPicture);
    gaugeAreaSprite->setAnchorPoint({0.5f, 0.5f});
    gaugeAreaSprite->setScale(gl_xScale());
    gaugeAreaSprite->setPosition(barFoot + engine::Vec2{0.0f, gl_designLength(kGaugeAreaRise)});

    gaugeSprite = engine::Sprite::create(kGaugeFillPicture);
    // Anchored at its foot, the fill grows upwards only when its Y scale changes; it starts at
    // zero height.
    gaugeSprite->setAnchorPoint(kBottomMiddle);
    gaugeSprite->setScale(gl_xScale(), 0.0f);
    gaugeSprite->setPosition(barFoot + engine::Vec2{0.0f, gl_designLength(kGaugeFillRise)});

    addChild(gaugeBarSprite, kGaugeBarZ);
    addChild(gaugeSprite, kGaugeFillZ);
    addChild(gaugeAreaSprite, kGaugeAreaZ);
}

bool UIButtonBall::onTouchBegan(engine::Touch* touch) {
    // The two flags cover different spans: isTouchable is false from the release until the
    // animation has ended, isShootingInUI from the shot until it is cleared from outside.
    if (!isTouchable || isShootingInUI) {
        return false;
    }
    if (!gl_isPointInCircle(touch->getLocation(), uiBallPos, gl_designLength(kButtonRadius))) {
        return false;
    }
    handleFirstTouch(touch);
    return true;
}

void UIButtonBall::onTouchMoved(engine::Touch* /*touch*/) {
    // The finger's position is not tested, unlike on the overlay buttons: the ball stays enlarged
    // when the finger slides off, and a release there still counts.
    if (isTouching && uiBallSprite) {
        uiBallSprite->setScale(gl_xScale() * kPressedLook);
    }
}

void UIButtonBall::onTouchEnded(engine::Touch* touch) { handleLastTouch(touch); }

void UIButtonBall::handleFirstTouch(engine::Touch* /*touch*/) {
    isTouching = true;
    isGaugeStopped = false;
    isGaugeRising = true;
    // Hold time and gauge level survive the previous release, so each press has to start them from
    // zero.
    holdTime = 0.0f;
    gaugeTime = 0.0f;
    untouchableTime = 0.0f;
    if (gaugeSprite) {
        gaugeSprite->setScale(gl_xScale(), 0.0f);
    }
    if (uiBallSprite) {
        uiBallSprite->setScale(gl_xScale() * kPressedLook);
    }
    overlay::playButtonSound();
}

void UIButtonBall::handleLastTouch(engine::Touch* /*touch*/) {
    // A release without an accepted press must not start an animation or cost a throw.
    if (!isTouching) {
        return;
    }
    isTouching = false;
    // Closes the button and at the same time switches on updateWithBallTouchable(), which works
    // only while this is false.
    isTouchable = false;
    if (uiBallSprite) {
        uiBallSprite->setScale(gl_xScale());
    }
    if (!wasThrow()) {
        Shooter::getInstance()->createShooterAni(Shooter::kStateDribble);
        return;
    }
    Shooter::getInstance()->createShooterAni(Shooter::kStateJump);
    setUIBallScaleUpAndDown(kScaleModeShrink);
    const float fillScaleY = gaugeSprite ? gaugeSprite->getScaleY() : 0.0f;
    // A full gauge has a Y scale equal to the X scale, so the quotient is independent of the
    // window. With an X scale of 0.5, a fill scale of 0.365 gives 73 percent.
    gaugeValue = (fillScaleY / gl_xScale()) * 100.0f;
    engine::log("[Scale Y : %.4f, Gauge Scale value = %.4f]", static_cast<double>(fillScaleY),
                static_cast<double>(gaugeValue));
    setShootingCaseByGaugeValue();
}

// The hold time is left standing after the release because this is asked again in each frame until
// the button reopens. Exactly 0.1 s is still a dribble, and so is a press released before any
// update, with a hold time of 0.
bool UIButtonBall::wasThrow() const { return holdTime > kDribblePress; }

void UIButtonBall::update(float dt) {
    updateWithBallTouchable(dt);
    updateWithUIBallScale(dt);
    if (isTouching) {
        holdTime += dt;
        updateWithGauge(dt);
    }
}

void UIButtonBall::updateWithBallTouchable(float dt) {
    if (isTouchable) {
        return;
    }
    untouchableTime += dt;
    if (wasThrow()) {
        followThrow();
    } else {
        followDribble();
    }
}

void UIButtonBall::followThrow() {
    // The flag keeps the shot to a single one: it is set before the ball is sent off, and blocks
    // this branch in the frames that follow.
    if (shooterHasEnded(Shooter::kStateJump) && !isShootingInUI) {
        isShootingInUI = true;
        // Hit or miss and the case were fixed at the release; here they are only passed on.
        BallMgr::getInstance()->shootBall(isSuccess, shootingCase);
        Shooter::getInstance()->createShooterAni(Shooter::kStateThrow);
        AudioMgr::getInstance()->playEffect(kSfxThrow, false);
    }
    if (shooterHasEnded(Shooter::kStateThrow)) {
        // This alone does not admit a new press: isShootingInUI must have been cleared as well.
        isTouchable = true;
        untouchableTime = 0.0f;
    }
}

void UIButtonBall::followDribble() {
    const bool dribbling = Shooter::getInstance()->getAniState() == Shooter::kStateDribble;
    // The sound flag limits the bounce to one per dribble, as this condition holds in each frame
    // between 0.35 s and 0.7 s. It is armed again when the dribble ends.
    if (dribbling && untouchableTime > kDribbleBounceAt && canPlayDribbleSound) {
        canPlayDribbleSound = false;
        AudioMgr::getInstance()->playEffect(kSfxBounce, false);
    }
    if (dribbling && untouchableTime > kDribbleEnd) {
        isTouchable = true;
        canPlayDribbleSound = true;
        untouchableTime = 0.0f;
    }
}

// Steps per frame, not per second, so a shrink or grow takes the same number of frames at
// any frame rate.
void UIButtonBall::updateWithUIBallScale(float /*dt*/) {
    if (uiBallScaleMode == kScaleModeNone) {
        return;
    }
    // 8.333333 / 100 is about 0.083 a frame, so a full shrink from 1 to 0 takes around 12 frames.
    const float step = uiBallScaleSpeed / 100.0f;
    if (uiBallScaleMode == kScaleModeGrow) {
        uiBallScale += step;
        if (uiBallScale >= 1.0f) {
            uiBallScale = 1.0f;
            uiBallScaleMode = kScaleModeNone;
        }
    } else if (uiBallScaleMode == kScaleModeShrink) {
        uiBallScale -= step;
        if (uiBallScale <= 0.0f) {
            // Clamped, because a negative scale would show the picture mirrored. The ball then
            // stays at zero until a grow is requested.
            uiBallScale = 0.0f;
            uiBallScaleMode = kScaleModeNone;
        }
    }
    if (uiBallSprite) {
        uiBallSprite->setScale(gl_xScale() * uiBallScale);
    }
}

void UIButtonBall::updateWithGauge(float dt) {
    if (!gaugeSprite || holdTime < kGaugeWait || isGaugeStopped) {
        return;
    }
    // The fill shows the level of the previous frame.
    const float ratio = gaugeTime / kGaugeTravel;
    // For example, 0.85 s of gauge time is a ratio of 0.5 and shows half the height. The direction
    // turns at either end, and values past the top are drawn as full.
    gaugeTime += isGaugeRising ? dt : -dt;
    if (gaugeTime >= kGaugeTravel) {
        isGaugeRising = false;
    } else if (gaugeTime <= 0.0f) {
        isGaugeRising = true;
    }
    if (ratio < 0.0f) {
        gaugeSprite->setScale(gl_xScale(), 0.0f);
        // Falling below zero ends the movement for the rest of this press, so a finger held too
        // long ends with an empty gauge, which counts as too weak.
        isGaugeStopped = true;
    } else if (ratio < 1.0f) {
        gaugeSprite->setScale(gl_xScale(), gl_xScale() * ratio);
    } else {
        gaugeSprite->setScale(gl_xScale(), gl_xScale());
    }
}

void UIButtonBall::setUIBallScaleUpAndDown(int mode) {
    uiBallScaleMode = mode;
    uiBallScaleSpeed = kScaleSpeed;
}

void UIButtonBall::setShootingCaseByGaugeValue() {
    const float v = gaugeValue;
    // Both limits themselves score: 75 is a hit with case 3 and 70 a hit with case 5, while 75.2
    // is too strong and 69.9 too weak.
    if (v > kScoringHighest) {
        isSuccess = false;
        shootingCase = drawCase(kTooStrongCases);
    } else if (v < kScoringLowest) {
        isSuccess = false;
        shootingCase = drawCase(kTooWeakCases);
    } else {
        isSuccess = true;
        shootingCase = scoringCase(v);
    }
    // Lives are settled at the release, so the game-over flag can already be set while the shooter
    // is still jumping and the ball has not been shot.
    if (LayerLife::getInstance()->checkLife(isSuccess) == 0) {
        MainGameScene::getInstance()->setGameOver(true);
    }
}

void UIButtonBall::setTouchable(bool on) {
    if (!on) {
        isTouchable = false;
    } else if (!isShooterAnimating() || Shooter::getInstance()->getAniState() == Shooter::kStateCatch) {
        isTouchable = true;
    }
}

void UIButtonBall::setTouchableForced(bool on) { isTouchable = on; }

void UIButtonBall::setIsShootingInUI(bool on) { isShootingInUI = on; }

void UIButtonBall::release() {
    gl_removeFromScene(gaugeSprite);
    gl_removeFromScene(gaugeAreaSprite);
    gl_removeFromScene(gaugeBarSprite);
    gl_removeFromScene(uiBallSprite);
}
