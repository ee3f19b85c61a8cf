/*
 * Asks for a decision before progress is reset, as a child layer of the pause menu. On entering it
 * locks the parent's buttons; its own two buttons then go through the overlay helpers for press,
 * follow and release. Cancelling unlocks the parent and removes the layer, while confirming hands
 * over to the main game scene. The parent is found by dynamic_cast, so under a parent of another
 * type the locking and unlocking are skipped.
 */
#include "Layers/LayerResetMenu.h"

#include "Common/CachedPicture.h"
#include "Common/DesignUnits.h"
#include "Common/RemoveFromScene.h"
#include "Layers/LayerPauseMenu.h"
#include "Layers/MainGameScene.h"
#include "Managers/AudioMgr.h"

namespace {
constexpr int kWindowZ = 0;
constexpr int kButtonZ = 1;
constexpr float kButtonColumn = 160.0f;  // design pixels left and right of the centre
constexpr float kButtonRow = -50.0f;
const engine::Vec2 kCentre{0.5f, 0.5f};
const overlay::Style kStyle{overlay::HitShape::Rectangle, 1.2f};
}  // namespace

LayerResetMenu::LayerResetMenu() = default;

LayerResetMenu::~LayerResetMenu() { release(); }

LayerResetMenu* LayerResetMenu::create() { return engine::createAutoreleased<LayerResetMenu>(); }

void LayerResetMenu::onEnter() {
    engine::Layer::onEnter();
    // The pause menu's buttons, covered or not, wait for this confirmation.
    if (auto* pauseMenu = dynamic_cast<LayerPauseMenu*>(getParent())) {
        pauseMenu->setTouchable(false);
    }
    touchListener = overlay::registerListener(this);
}

// Unregisters before the base class leaves, the reverse of the order in onEnter.
void LayerResetMenu::onExit() {
    overlay::unregisterListener(touchListener);
    engine::Layer::onExit();
}

bool LayerResetMenu::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    setName("LayerResetMenu");
    createSprites();
    return true;
}

void LayerResetMenu::createSprites() {
    createMenuSprite();
    createResetBtnSprite();
    createCancelBtnSprite();
}

void LayerResetMenu::createMenuSprite() {
    menuSprite = gl_addPicture(this, "rs_win_resetmenu@1920.png", kCentre, gl_fromWindowCentre(0.0f, 0.0f), kWindowZ);
}

void LayerResetMenu::createResetBtnSprite() {
    resetButtonCenter = gl_fromWindowCentre(-kButtonColumn, kButtonRow);
    resetButtonSprite = gl_addPicture(this, "rs_btn_reset@1920.png", kCentre, resetButtonCenter, kButtonZ);
}

void LayerResetMenu::createCancelBtnSprite() {
    cancelButtonCenter = gl_fromWindowCentre(kButtonColumn, kButtonRow);
    cancelButtonSprite = gl_addPicture(this, "rs_btn_cancel@1920.png", kCentre, cancelButtonCenter, kButtonZ);
}

// Same order as ButtonIndex: reset is 0 and cancel is 1, the values handleLastTouch switches on.
std::array<overlay::Button, LayerResetMenu::kButtonCount> LayerResetMenu::buttons() {
    return {{
        {&resetButtonSprite, &resetButtonCenter, &isResetButtonPressed},
        {&cancelButtonSprite, &cancelButtonCenter, &isCancelButtonPressed},
    }};
}

bool LayerResetMenu::onTouchBegan(engine::Touch* touch) {
    return overlay::pressFirstHit(buttons(), kStyle, touch->getLocation()) >= 0;
}

void LayerResetMenu::onTouchMoved(engine::Touch* touch) {
    overlay::followFinger(buttons(), kStyle, touch->getLocation());
}

void LayerResetMenu::onTouchEnded(engine::Touch* touch) { handleLastTouch(touch); }

void LayerResetMenu::handleLastTouch(engine::Touch* touch) {
    // Both actions remove this layer: nothing of it is used after them.
    switch (overlay::releasePressed(buttons(), kStyle, touch->getLocation(), true)) {
        case kReset: doReset(); break;
        case kCancel: doClose(); break;
        default: break;
    }
}

// Unlike doClose, this neither unlocks the pause menu nor removes the layer itself; all that is
// left to resetAction, which therefore has to be the last call.
void LayerResetMenu::doReset() {
    AudioMgr::getInstance()->playEffect(kSfxPenSketch, false);
    MainGameScene::getInstance()->resetAction();
}

// The parent must be told before removeFromParent, which ends the link to it and may destroy this
// layer. Without the cleared pointer, addResetMenuLayer would return early and the confirmation
// could not be opened a second time.
void LayerResetMenu::doClose() {
    auto* pauseMenu = dynamic_cast<LayerPauseMenu*>(getParent());
    if (pauseMenu) {
        pauseMenu->setResetMenuLayerNULL();
        pauseMenu->setTouchable(true);
    }
    removeFromParent(true);
}

void LayerResetMenu::release() { removeSprites(); }

void LayerResetMenu::removeSprites() {
    gl_removeFromScene(cancelButtonSprite);
    gl_removeFromScene(resetButtonSprite);
    gl_removeFromScene(menuSprite);
}
