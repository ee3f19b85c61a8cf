#pragma once
#include "Common/ActorAnimation.h"
#include "Singleton/Singleton.h"
#include "core/Engine.h"

// The basket ring in front of the backboard: a still picture between shots, a short frame
// animation with its sound when a shot's ball reaches it.
class BasketRing : public Singleton<BasketRing> {
public:
    ~BasketRing() override;

    void init();
    void createBasketRingSprite();
    void createBaksetRingAnimationByCase(bool success, int shootingCase);
    void createAnimation(bool success, int shootingCase, int frameCount);
    void callfuncEffectBackboard();
    engine::Sprite* getBasketRingSprite();
    void release();

private:
    void playBackboardTwice();

    FrameList ringFrames;
    engine::Sprite* basketRingSprite = nullptr;
};
