/*
 * Runs the title screen from the fly-in to the start of play. init places the title above the
 * window and the button below it and starts both animations; the title's first one ends by
 * starting an endless bobbing, the button's by enabling the button. Until then touches are
 * refused. A press and release on the button leads to doClose, which lets the game scene update
 * and removes this layer, so nothing may use the layer after that.
 */
#include "Layers/LayerStart.h"

#include "Common/CachedPicture.h"
#include "Common/DesignUnits.h"
#include "Common/RemoveFromScene.h"
#include "Layers/MainGameScene.h"
#include "Managers/AudioMgr.h"
#include "Managers/DataMgr.h"
#include "Managers/EffectMgr.h"

namespace {
constexpr const char* kStartSheet = "res/ui/start/start_aliases.plist";
constexpr int kBackgroundZ = 0;
constexpr int kForegroundZ = 1;
constexpr float kFlyInSeconds = 1.0f;
constexpr float kBobSeconds = 1.0f;
// Design lengths.
constexpr float kTitleStartAbove = 220.0f;
// The bobbing runs 10 design pixels either side of this place, from 240 to 260 below the top edge.
constexpr float kTitleDropBelowTop = 250.0f;
constexpr float kTitleBobHigh = 240.0f;
constexpr float kTitleBobLow = 260.0f;
constexpr float kButtonRestY = 280.0f;
// The touch centre lies this far to the left of the sprite's resting place, not on it.
constexpr float kTouchCentreLeftOfButton = 15.5f;
const engine::Vec2 kCentre{0.5f, 0.5f};
const overlay::Style kStyle{overlay::HitShape::Circle, 1.1f, 250.0f};

// The title's place `designBelowTop` design pixels below the top edge, centred.
engine::Vec2 titlePlace(float designBelowTop) {
    return {gl_windowSize().width / 2, gl_windowSize().height - gl_designLength(designBelowTop)};
}

// Without an application object the answer is false, which selects the English title.
bool isKorean() {
    const engine::Application* app = engine::Application::getInstance();
    return app && app->getCurrentLanguage() == engine::LanguageType::Korean;
}
}  // namespace

LayerStart::LayerStart() = default;

LayerStart::~LayerStart() { release(); }

LayerStart* LayerStart::create() { return engine::createAutoreleased<LayerStart>(); }

void LayerStart::onEnter() {
    engine::Layer::onEnter();
    touchListener = overlay::registerListener(this);
}

void LayerStart::onExit() {
    overlay::unregisterListener(touchListener);
    engine::Layer::onExit();
}

bool LayerStart::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    setName("LayerStart");
    // Must be set before createAnimationTitleSprite, which does nothing at step 0.
    titleAniStep = 1;
    createBackgroundSprite();
    createTitleSprite();
    createStartBtnSprite();
    createAnimationTitleSprite();
    createAnimaitonStartButtonSprite();
    return true;
}

void LayerStart::createBackgroundSprite() {
    backgroundSprite = gl_addBackground(this, "game_start_bg_01@1920.png", kBackgroundZ);
}

void LayerStart::createTitleSprite() {
    const char* frame = isKorean() ? "game_title_kr@1920.png" : "game_title_en@1920.png";
    titleSprite = gl_addPicture(this, frame, kCentre,
                                {gl_windowSize().width / 2, gl_windowSize().height + gl_designLength(kTitleStartAbove)},
                                kForegroundZ);
}

void LayerStart::createStartBtnSprite() {
    startButtonSprite = gl_addPicture(this, "game_start_01@1920.png", kCentre,
                                      {gl_windowSize().width / 2, -gl_designLength(kButtonRestY)}, kForegroundZ);
}

// Runs twice. Step 1 starts the drop and raises the step to 2 at once, while the title is still
// moving; the callback at the end of the drop then finds 2 and starts the bobbing. The step stays
// at 2 from there on.
void LayerStart::createAnimationTitleSprite() {
    if (titleAniStep == 1) {
        titleSprite->runAction(engine::Sequence::create({
            engine::MoveTo::create(kFlyInSeconds, titlePlace(kTitleDropBelowTop)),
            engine::CallFunc::create([this] { createAnimationTitleSprite(); }),
        }));
        ++titleAniStep;
    } else if (titleAniStep == 2) {
        titleSprite->runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::MoveTo::create(kBobSeconds, titlePlace(kTitleBobHigh)),
            engine::MoveTo::create(kBobSeconds, titlePlace(kTitleBobLow)),
        })));
    }
}

void LayerStart::createAnimaitonStartButtonSprite() {
    // This is where the button will come to rest, not where it is now. Touches are refused until
    // the callback enables the button, so the centre is not tested during the flight.
    startButtonCenter = {gl_windowSize().width / 2 - gl_designLength(kTouchCentreLeftOfButton),
                         gl_designLength(kButtonRestY)};
    startButtonSprite->runAction(engine::Sequence::create({
        engine::MoveTo::create(kFlyInSeconds, {gl_windowSize().width / 2, gl_designLength(kButtonRestY)}),
        engine::CallFunc::create([this] { setButtonAfterAnimation(); }),
    }));
}

void LayerStart::setButtonAfterAnimation() { isStartButtonEnabled = true; }

overlay::Button LayerStart::button() { return {&startButtonSprite, &startButtonCenter, &isStartButtonPressed}; }

bool LayerStart::onTouchBegan(engine::Touch* touch) {
    if (!isStartButtonEnabled) {
        return false;
    }
    const overlay::Button start = button();
    if (overlay::pressFirstHit({&start, 1}, kStyle, touch->getLocation()) < 0) {
        isStartButtonPressed = false;
        return false;
    }
    return true;
}

// Only the look follows the finger. The pressed flag is left alone, so sliding off the button and
// back on before lifting still starts the game.
void LayerStart::onTouchMoved(engine::Touch* touch) {
    overlay::showHeld(startButtonSprite, kStyle, overlay::contains(button(), kStyle, touch->getLocation()));
}

void LayerStart::onTouchEnded(engine::Touch* touch) {
    // The held look is taken off first, because the layer and its sprite may be gone after
    // handleLastTouch.
    overlay::showHeld(startButtonSprite, kStyle, false);
    if (overlay::contains(button(), kStyle, touch->getLocation())) {
        handleLastTouch(touch);  // last: may remove this layer
    }
}

void LayerStart::handleLastTouch(engine::Touch* /*touch*/) {
    if (!isStartButtonPressed) {
        return;
    }
    isStartButtonPressed = false;
    overlay::playButtonSound();
    doClose();
}

void LayerStart::doClose() {
    EffectMgr::getInstance()->init();
    AudioMgr::getInstance()->playEffect(kSfxPenSketch, false);
    MainGameScene* game = MainGameScene::getInstance();
    // The game scene gets both flags before the layer goes: the title is no longer shown, and
    // updating may begin.
    game->setIsStartLayerOn(false);
    game->setCanUpdate(true);
    removeFromParent(true);  // destroys this layer
}

// The sprites leave the scene before the sheet's frames are dropped from the cache. The cache
// pointer is tested because it can be null.
void LayerStart::release() {
    gl_removeFromScene(startButtonSprite);
    gl_removeFromScene(titleSprite);
    gl_removeFromScene(backgroundSprite);
    if (engine::SpriteFrameCache* cache = DataMgr::getInstance()->getFrameCache()) {
        cache->removeSpriteFramesFromFile(kStartSheet);
    }
}
