#pragma once
#include "Common/ActorAnimation.h"
#include "Singleton/Singleton.h"
#include "core/Engine.h"

// The shooter at the right of the court. It plays one animation at a time, chosen by an
// animation state, and remembers the state; callers read the state and whether the sprite
// still runs its animation to time their own steps.
class Shooter : public Singleton<Shooter> {
public:
    // aniState values
    static constexpr int kStateStand = 0;
    static constexpr int kStateJump = 1;
    static constexpr int kStateThrow = 2;
    static constexpr int kStateDribble = 3;
    static constexpr int kStateCatch = 4;
    static constexpr int kStateGameOver = 6;
    static constexpr int kStateRetry = 8;

    ~Shooter() override;

    void init();
    void createShooterAni(int state);
    int getAniState();
    engine::Sprite* getShooterSprite();
    void release();

private:
    FrameList shooterFrames;
    engine::Sprite* shooterSprite = nullptr;
    int aniState = kStateStand;
};
