#pragma once
#include <array>

#include "Layers/OverlayButton.h"
#include "core/Engine.h"

class LayerPauseMenu;
class LayerExitMenu;

// The pause button in the top right corner, owner of the pause and exit menus (at most
// one of them is open; opening one pauses the director). It also paces the interstitial
// advertisements that the game-over layer asks for at its retries.
class UIButtonPause : public engine::Layer {
public:
    engine::Vec2 getPauseButtonCenter() const { return pauseButtonCenter; }
    UIButtonPause();
    ~UIButtonPause() override;

    static UIButtonPause* create();
    // The live pause button layer; before it exists, a bare layer in no scene.
    static UIButtonPause* getInstance();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void createButtonPauseSprite();
    void updateWithADShow(float dt);
    bool getIsAdShowing();
    void setCurrADNumPlus();
    int getCurrADNum();
    void setADCanBeShown(bool due);
    void setTouchable(bool touchable);

    // Both refuse while the start layer is up and on a layer that is not in the running
    // scene (a menu there could be neither seen nor touched, yet would pause the game).
    void addPauseMenuLayer();
    void addExitMenuLayer();
    void doClosePauseMenu();
    void doCloseExitMenu();
    void setPausedMenuLayerNULL();
    void setExitMenuLayerNULL();
    LayerPauseMenu* getPauseMenuInstance();
    LayerExitMenu* getExitMenuInstance();
    void pauseAnimations();

    void handleLastTouch(engine::Touch* touch);
    void release();

private:
    static UIButtonPause* m_pInstance;

    bool canOpenMenu();
    std::array<overlay::Button, 1> buttons();

    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    LayerPauseMenu* pauseMenuLayer = nullptr;
    LayerExitMenu* exitMenuLayer = nullptr;
    engine::Sprite* pauseButtonSprite = nullptr;
    engine::Vec2 pauseButtonCenter;
    float adTimer = 0.f;
    int currADNum = 0;
    bool isPauseButtonPressed = false;
    bool isTouchable = true;
    bool adCanBeShown = false;
    bool isAdShowing = false;
};
