/*
 * Draws the pause button, turns a tap on it into the pause menu, and lets other code open or close
 * the pause and exit menus. A touch runs from onTouchBegan, which marks the press, through
 * onTouchMoved to handleLastTouch, which opens the menu if the finger lifts over the button. The
 * two menu pointers decide what may open, and they stay set until the setters ending in NULL clear
 * them. The frame update separately shows a requested advertisement and times it.
 */
#include "Layers/UIButtonPause.h"

#include "Common/CachedPicture.h"
#include "Common/DesignUnits.h"
#include "Common/LayerInstance.h"
#include "Common/RemoveFromScene.h"
#include "Layers/LayerExitMenu.h"
#include "Layers/LayerPauseMenu.h"
#include "Layers/LayerResetMenu.h"
#include "Layers/MainGameScene.h"
#include "PlatformServices/GooglePlayServiceHelper.h"

namespace {
constexpr const char* kPauseButtonFrame = "btn_pause_01@1920.png";
constexpr float kButtonInset = 80.0f;  // design pixels in from the right and the top
constexpr int kButtonZ = 1;
constexpr int kMenuZ = 100;
constexpr float kAdShowingSeconds = 1.0f;
const overlay::Style kStyle{overlay::HitShape::Square, 1.2f};
}  // namespace

UIButtonPause* UIButtonPause::m_pInstance = nullptr;

UIButtonPause::UIButtonPause() = default;

UIButtonPause::~UIButtonPause() { release(); }

UIButtonPause* UIButtonPause::create() { return engine::createAutoreleased<UIButtonPause>(); }

UIButtonPause* UIButtonPause::getInstance() {
    if (!m_pInstance) {
        m_pInstance = new UIButtonPause();
    }
    return m_pInstance;
}

void UIButtonPause::onEnter() {
    engine::Layer::onEnter();
    // Registered after the base class has entered and unregistered in onExit before the base class
    // leaves, so the two calls mirror each other.
    touchListener = overlay::registerListener(this);
}

void UIButtonPause::onExit() {
    overlay::unregisterListener(touchListener);
    engine::Layer::onExit();
}

void UIButtonPause::update(float dt) { updateWithADShow(dt); }

bool UIButtonPause::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    setName("UIButtonPause");
    // Done after the base init has succeeded, so a layer that fails to initialise does not replace
    // the current instance.
    gl_takeOverInstance(m_pInstance, this);
    currADNum = 0;
    createButtonPauseSprite();
    return true;
}

void UIButtonPause::createButtonPauseSprite() {
    const engine::Size window = engine::Director::instance().getWinSize();
    const float inset = gl_designLength(kButtonInset);
    // The inset is converted to window units before it is subtracted: if 80 design pixels come to
    // 40 in a 960 x 540 window, the centre is (920, 500).
    pauseButtonCenter = {window.width - inset, window.height - inset};
    pauseButtonSprite = gl_addPicture(this, kPauseButtonFrame, {0.5f, 0.5f}, pauseButtonCenter, kButtonZ);
}

void UIButtonPause::updateWithADShow(float dt) {
    // A request made while the pause menu is open is not lost: the flag stays set and the
    // advertisement is shown on the first update after the menu pointer is cleared.
    if (adCanBeShown && !pauseMenuLayer) {
        GooglePlayServiceHelper::displayADInterstitial();
        isAdShowing = true;
        adCanBeShown = false;
    }
    if (isAdShowing) {
        adTimer += dt;
        // The frame that shows the advertisement already counts. With steps of 0.25 s the sum
        // reaches 1.0 on the fourth update, which ends the showing state and loads the next
        // advertisement.
        if (!(adTimer < kAdShowingSeconds)) {
            isAdShowing = false;
            adTimer = 0.f;
            GooglePlayServiceHelper::preLoadADInterstitial();
        }
    }
}

bool UIButtonPause::getIsAdShowing() { return isAdShowing; }

void UIButtonPause::setCurrADNumPlus() { ++currADNum; }

int UIButtonPause::getCurrADNum() { return currADNum; }

void UIButtonPause::setADCanBeShown(bool due) { adCanBeShown = due; }

// Blocks new presses only; a press already begun still ends in handleLastTouch.
void UIButtonPause::setTouchable(bool touchable) { isTouchable = touchable; }

bool UIButtonPause::canOpenMenu() { return isRunning() && !MainGameScene::getInstance()->getIsStartLayerOn(); }

void UIButtonPause::addPauseMenuLayer() {
    if (pauseMenuLayer || !canOpenMenu()) {
        return;
    }
    // The other menu is closed before the director is paused, so whatever closing does to the
    // director, the pause comes after it.
    if (exitMenuLayer) {
        doCloseExitMenu();
    }
    pauseAnimations();
    pauseMenuLayer = LayerPauseMenu::create();
    if (pauseMenuLayer) {
        addChild(pauseMenuLayer, kMenuZ);
    }
}

void UIButtonPause::addExitMenuLayer() {
    if (exitMenuLayer || !canOpenMenu() || MainGameScene::getInstance()->getGameOver()) {
        return;
    }
    if (pauseMenuLayer) {
        // The reset menu is reached through the pause menu, so it has to be closed while that
        // pointer is still set.
        if (LayerResetMenu* resetMenu = pauseMenuLayer->getResetMenuLayer()) {
            resetMenu->doClose();
        }
        doClosePauseMenu();
    }
    pauseAnimations();
    exitMenuLayer = LayerExitMenu::create();
    if (exitMenuLayer) {
        addChild(exitMenuLayer, kMenuZ);
    }
}

// Uses the pointer unchecked, so the caller must know that the menu is open.
void UIButtonPause::doClosePauseMenu() { pauseMenuLayer->doClose(); }

void UIButtonPause::doCloseExitMenu() { exitMenuLayer->doClose(); }

void UIButtonPause::setPausedMenuLayerNULL() { pauseMenuLayer = nullptr; }

void UIButtonPause::setExitMenuLayerNULL() { exitMenuLayer = nullptr; }

LayerPauseMenu* UIButtonPause::getPauseMenuInstance() { return pauseMenuLayer; }

LayerExitMenu* UIButtonPause::getExitMenuInstance() { return exitMenuLayer; }

void UIButtonPause::pauseAnimations() { engine::Director::instance().pause(); }

// Hands the overlay helpers pointers to this layer's own members, so a press they record stays
// here although the array is built anew on each call.
std::array<overlay::Button, 1> UIButtonPause::buttons() {
    return {{{&pauseButtonSprite, &pauseButtonCenter, &isPauseButtonPressed}}};
}

bool UIButtonPause::onTouchBegan(engine::Touch* touch) {
    if (!isTouchable) {
        return false;
    }
    return overlay::pressFirstHit(buttons(), kStyle, touch->getLocation()) >= 0;
}

void UIButtonPause::onTouchMoved(engine::Touch* touch) {
    overlay::followFinger(buttons(), kStyle, touch->getLocation());
}

void UIButtonPause::onTouchEnded(engine::Touch* touch) { handleLastTouch(touch); }

void UIButtonPause::handleLastTouch(engine::Touch* touch) {
    const auto all = buttons();
    // A negative index means that no press was held, so there is neither a menu to open nor a
    // click to play.
    if (overlay::takePressed(all) < 0) {
        return;
    }
    // The menu opens first; the click is heard after it, released on the button or not.
    if (overlay::contains(all[0], kStyle, touch->getLocation())) {
        engine::log("Pause button touch ended");
        addPauseMenuLayer();
    }
    overlay::showHeld(pauseButtonSprite, kStyle, false);
    overlay::playButtonSound();
}

void UIButtonPause::release() { gl_removeFromScene(pauseButtonSprite); }
