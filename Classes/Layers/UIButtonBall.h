#pragma once
#include <string>
#include <vector>

#include "core/Engine.h"

// The ball button and its power gauge. A press fills the gauge after a short wait and lets
// it fall back; the level at the release decides the shooting case. A short press is a
// dribble. The layer also times the throw against the shooter's animations.
class UIButtonBall : public engine::Layer {
public:
    // uiBallScaleMode values
    static constexpr int kScaleModeNone = 0;
    static constexpr int kScaleModeGrow = 1;
    static constexpr int kScaleModeShrink = 2;
    // The picture files it shows, for loading ahead.
    static void addPictures(std::vector<std::string>& pictures);

    UIButtonBall();
    ~UIButtonBall() override;

    static UIButtonBall* create();
    // The live ball button layer; before it exists, a bare layer in no scene.
    static UIButtonBall* getInstance();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void createButtonSprite();
    void createGaugeSprites();

    void handleFirstTouch(engine::Touch* touch);
    void handleLastTouch(engine::Touch* touch);

    void updateWithBallTouchable(float dt);
    void updateWithUIBallScale(float dt);
    void updateWithGauge(float dt);

    void setUIBallScaleUpAndDown(int mode);
    void setShootingCaseByGaugeValue();
    void setTouchable(bool on);
    void setTouchableForced(bool on);
    void setIsShootingInUI(bool on);

    // Lets a test choose the level that setShootingCaseByGaugeValue() reads.
    void setGaugeValue(float value) { gaugeValue = value; }

    float getGaugeValue() const { return gaugeValue; }
    int getShootingCase() const { return shootingCase; }
    bool getIsSuccess() const { return isSuccess; }
    bool getIsTouchable() const { return isTouchable; }
    bool getIsShootingInUI() const { return isShootingInUI; }
    float getUIBallScale() const { return uiBallScale; }
    engine::Sprite* getUIBallSprite() const { return uiBallSprite; }
    engine::Sprite* getGaugeSprite() const { return gaugeSprite; }
    engine::Vec2 getUIBallPos() const { return uiBallPos; }

    void release();

private:
    static UIButtonBall* m_pInstance;

    bool wasThrow() const;
    void followThrow();
    void followDribble();

    engine::Sprite* uiBallSprite = nullptr;
    engine::Sprite* gaugeBarSprite = nullptr;
    engine::Sprite* gaugeAreaSprite = nullptr;
    engine::Sprite* gaugeSprite = nullptr;
    engine::Vec2 uiBallPos;
    float untouchableTime = 0.f;
    float holdTime = 0.f;
    float gaugeTime = 0.f;
    float gaugeValue = 0.f;
    float uiBallScaleSpeed = 0.f;
    float uiBallScale = 1.f;
    int shootingCase = 0;
    int uiBallScaleMode = kScaleModeNone;
    bool isTouchable = true;
    bool isGaugeRising = true;
    bool isGaugeStopped = false;
    bool isSuccess = false;
    bool isTouching = false;
    bool isShootingInUI = false;
    bool canPlayDribbleSound = true;

    engine::EventListenerTouchOneByOne* touchListener = nullptr;
};
