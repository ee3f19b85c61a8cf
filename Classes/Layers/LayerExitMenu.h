/*
 * Declares a touch-driven layer with two buttons, exit and cancel, each with a sprite, a centre
 * and a pressed flag. While it is open, the main key is directed to the centre of cancel.
 */
#pragma once
#include <array>

#include "Layers/OverlayButton.h"
#include "core/Engine.h"

// Asks whether to leave the game; opened by the back key. Its buttons make no sound.
class LayerExitMenu : public engine::Layer {
public:
    // Read by mainButtonPlace before it looks at other layers, so this question takes precedence
    // over the pause menu.
    engine::Vec2 getCancelButtonCenter() const { return cancelButtonCenter; }
    LayerExitMenu();
    ~LayerExitMenu() override;

    static LayerExitMenu* create();

    void onEnter() override;
    void onExit() override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void createSprites();
    void createBackgroundSprite();
    void createMenuSprite();
    void createExitSprite();
    void createCancelSprite();

    void setUIsTouchable(bool touchable);
    void handleLastTouch(engine::Touch* touch);
    void doClose();
    void release();
    void removeSprites();

private:
    // kButtonCount must stay last: with exit at 0 and cancel at 1 it is 2, the length of the array
    // buttons() returns.
    enum ButtonIndex { kExit, kCancel, kButtonCount };

    std::array<overlay::Button, kButtonCount> buttons();

    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    engine::Sprite* backgroundSprite = nullptr;
    engine::Sprite* menuSprite = nullptr;
    engine::Sprite* exitButtonSprite = nullptr;
    engine::Sprite* cancelButtonSprite = nullptr;
    engine::Vec2 backgroundPos;
    engine::Vec2 menuPos;
    engine::Vec2 exitButtonCenter;
    engine::Vec2 cancelButtonCenter;
    bool isExitButtonPressed = false;
    bool isCancelButtonPressed = false;
};
