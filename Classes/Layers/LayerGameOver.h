#pragma once
#include "Layers/OverlayButton.h"
#include "core/Engine.h"

// The overlay after the last life is lost: the retry button flies up and a press on it
// starts a new game.
class LayerGameOver : public engine::Layer {
public:
    engine::Vec2 getRetryButtonCenter() const { return retryButtonCenter; }
    LayerGameOver();
    ~LayerGameOver() override;

    static LayerGameOver* create();

    void onEnter() override;
    void onExit() override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void createBackgroundSprite();
    void createRetryBtnSprite();
    void createAnimationRetrySprite();
    void setButtonAfterAnimation();

    void handleLastTouch(engine::Touch* touch);
    void retryEvents();
    void passThenShootingEnable();
    void showAD();
    // The timed pass runs on the main game layer and outlives this overlay, so its steps
    // belong to no instance.
    static void callfuncPassManAni();
    static void callfuncPassBall();
    static void callfuncUISetTouchable();
    void doClose();
    void release();

private:
    overlay::Button button();

    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    engine::Sprite* backgroundSprite = nullptr;
    engine::Sprite* retryButtonSprite = nullptr;
    engine::Vec2 retryButtonCenter;
    bool isRetryButtonEnabled = false;
    bool isRetryButtonPressed = false;
};
