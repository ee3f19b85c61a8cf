/*
 * Declares a touch-driven layer with two buttons, reset and cancel. The pause menu hands it out
 * through getResetMenuLayer(), and while it is open the pause key presses nothing and the main key
 * goes to cancel.
 */
#pragma once
#include <array>

#include "Layers/OverlayButton.h"
#include "core/Engine.h"

// The confirmation asked over the pause menu before all progress is reset.
class LayerResetMenu : public engine::Layer {
public:
    // Read by mainButtonPlace, so the main key declines the reset instead of confirming it.
    engine::Vec2 getCancelButtonCenter() const { return cancelButtonCenter; }
    LayerResetMenu();
    ~LayerResetMenu() override;

    static LayerResetMenu* create();

    void onEnter() override;
    void onExit() override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void createSprites();
    void createMenuSprite();
    void createResetBtnSprite();
    void createCancelBtnSprite();

    void handleLastTouch(engine::Touch* touch);
    void doReset();
    void doClose();
    void release();
    void removeSprites();

private:
    // The enumerators index buttons(): reset is 0, cancel 1, and kButtonCount, 2, must stay last
    // to give the array its length.
    enum ButtonIndex { kReset, kCancel, kButtonCount };

    std::array<overlay::Button, kButtonCount> buttons();

    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    engine::Sprite* menuSprite = nullptr;
    engine::Sprite* resetButtonSprite = nullptr;
    engine::Sprite* cancelButtonSprite = nullptr;
    engine::Vec2 resetButtonCenter;
    engine::Vec2 cancelButtonCenter;
    bool isResetButtonPressed = false;
    bool isCancelButtonPressed = false;
};
