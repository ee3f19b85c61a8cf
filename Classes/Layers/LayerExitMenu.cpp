/*
 * Shows the leave-the-game question and acts on its two buttons. Opening builds the sprites and
 * turns the play buttons off; touches then go through the shared overlay helpers, which work on
 * the sprite, centre and pressed flag of each button. A release on exit ends the game, while one
 * on cancel turns the play buttons on again, resumes the director and removes the layer.
 */
#include "Layers/LayerExitMenu.h"

#include "Common/CachedPicture.h"
#include "Common/DesignUnits.h"
#include "Common/RemoveFromScene.h"
#include "Layers/UIButtonPause.h"
#include "PlatformServices/GooglePlayServiceHelper.h"

namespace {
constexpr int kBackgroundZ = 0;
constexpr int kWindowZ = 1;
constexpr int kButtonZ = 2;
constexpr float kButtonColumn = 150.0f;  // design pixels left and right of the centre
// Negative is below the centre, as y grows upwards.
constexpr float kButtonRow = -50.0f;
const engine::Vec2 kCentre{0.5f, 0.5f};
const overlay::Style kStyle{overlay::HitShape::Rectangle, 1.1f};
}  // namespace

LayerExitMenu::LayerExitMenu() = default;

LayerExitMenu::~LayerExitMenu() { release(); }

LayerExitMenu* LayerExitMenu::create() { return engine::createAutoreleased<LayerExitMenu>(); }

void LayerExitMenu::onEnter() {
    engine::Layer::onEnter();
    // Paired with the removal in onExit, so the layer listens just while it is in a running scene.
    touchListener = overlay::registerListener(this);
}

void LayerExitMenu::onExit() {
    overlay::unregisterListener(touchListener);
    engine::Layer::onExit();
}

bool LayerExitMenu::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    setName("LayerExitMenu");
    createSprites();
    // Undone by doClose; without it the play buttons could still take touches while the question
    // is open.
    setUIsTouchable(false);
    GooglePlayServiceHelper::reportLeaderboardRank();
    return true;
}

void LayerExitMenu::createSprites() {
    createBackgroundSprite();
    createMenuSprite();
    createExitSprite();
    createCancelSprite();
}

void LayerExitMenu::createBackgroundSprite() {
    backgroundPos = {0.0f, 0.0f};
    backgroundSprite = gl_addBackground(this, "exit_win_01@1920.png", kBackgroundZ);
}

void LayerExitMenu::createMenuSprite() {
    menuPos = gl_fromWindowCentre(0.0f, 0.0f);
    menuSprite = gl_addPicture(this, "exit_win_02@1920.png", kCentre, menuPos, kWindowZ);
}

void LayerExitMenu::createExitSprite() {
    exitButtonCenter = gl_fromWindowCentre(-kButtonColumn, kButtonRow);
    exitButtonSprite = gl_addPicture(this, "exit_btn_ex_01@1920.png", kCentre, exitButtonCenter, kButtonZ);
}

void LayerExitMenu::createCancelSprite() {
    cancelButtonCenter = gl_fromWindowCentre(kButtonColumn, kButtonRow);
    cancelButtonSprite = gl_addPicture(this, "exit_btn_ca_01@1920.png", kCentre, cancelButtonCenter, kButtonZ);
}

void LayerExitMenu::setUIsTouchable(bool touchable) { overlay::setPlayButtonsTouchable(touchable); }

// The order must match ButtonIndex, since handleLastTouch compares the index with kExit. The
// entries point at this layer's members, so the helpers reach the real sprites and pressed flags
// although the array is rebuilt for each call.
std::array<overlay::Button, LayerExitMenu::kButtonCount> LayerExitMenu::buttons() {
    return {{
        {&exitButtonSprite, &exitButtonCenter, &isExitButtonPressed},
        {&cancelButtonSprite, &cancelButtonCenter, &isCancelButtonPressed},
    }};
}

// True claims the touch, so its moves and release come here; a touch that hits neither button is
// not claimed.
bool LayerExitMenu::onTouchBegan(engine::Touch* touch) {
    return overlay::pressFirstHit(buttons(), kStyle, touch->getLocation()) >= 0;
}

void LayerExitMenu::onTouchMoved(engine::Touch* touch) {
    overlay::followFinger(buttons(), kStyle, touch->getLocation());
}

void LayerExitMenu::onTouchEnded(engine::Touch* touch) { handleLastTouch(touch); }

void LayerExitMenu::handleLastTouch(engine::Touch* touch) {
    const auto all = buttons();
    // A negative index means no button was held, so there is nothing to act on.
    const int index = overlay::takePressed(all);
    if (index < 0) {
        return;
    }
    const overlay::Button& button = all[static_cast<std::size_t>(index)];
    const bool inside = overlay::contains(button, kStyle, touch->getLocation());
    // Leaving keeps the enlarged exit button on screen until the host ends the game.
    if (inside && index == kExit) {
        GooglePlayServiceHelper::finishGame();
        return;
    }
    // Back to normal size whether the finger lifted on the button or beside it; beside it, nothing
    // else happens.
    overlay::showHeld(*button.sprite, kStyle, false);
    if (inside) {
        doClose();  // last: removes this layer
    }
}

void LayerExitMenu::doClose() {
    setUIsTouchable(true);
    engine::Director::instance().resume();
    removeFromParent(true);
    // This layer may be gone now; only the pause button layer is told.
    UIButtonPause::getInstance()->setExitMenuLayerNULL();
}

void LayerExitMenu::release() { removeSprites(); }

// Each pointer is nulled on removal, so calling this again does nothing.
void LayerExitMenu::removeSprites() {
    gl_removeFromScene(cancelButtonSprite);
    gl_removeFromScene(exitButtonSprite);
    gl_removeFromScene(menuSprite);
    gl_removeFromScene(backgroundSprite);
}
