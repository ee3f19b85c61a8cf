/*
 * Keeps the title screen's pictures, its touch listener and the state of its single button as
 * members of one layer. The button's picture, centre and press flag have the form that the shared
 * overlay helpers work on, so a press is recorded here and not in the helpers.
 */
#pragma once
#include "Layers/OverlayButton.h"
#include "core/Engine.h"

// The title screen: the title drops in and bobs, the start button flies up, and one tap
// on it starts play for good.
class LayerStart : public engine::Layer {
public:
    engine::Vec2 getStartButtonCenter() const { return startButtonCenter; }
    LayerStart();
    ~LayerStart() override;

    static LayerStart* create();

    void onEnter() override;
    void onExit() override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void createBackgroundSprite();
    void createTitleSprite();
    void createStartBtnSprite();
    void createAnimationTitleSprite();
    void createAnimaitonStartButtonSprite();
    void setButtonAfterAnimation();

    void handleLastTouch(engine::Touch* touch);
    void doClose();
    void release();

private:
    // The returned struct holds pointers, not copies, so it must not be used after the layer that
    // owns the picture, centre and flag is gone.
    overlay::Button button();

    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    engine::Sprite* backgroundSprite = nullptr;
    engine::Sprite* titleSprite = nullptr;
    engine::Sprite* startButtonSprite = nullptr;
    engine::Vec2 startButtonCenter;
    int titleAniStep = 0;
    bool isStartButtonEnabled = false;
    bool isStartButtonPressed = false;
};
