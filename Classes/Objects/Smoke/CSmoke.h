#pragma once
#include "Common/ActorAnimation.h"
#include "core/Engine.h"

// One puff of smoke: a 15-frame animation in the middle of the window, above every layer
// of the running scene. The effect manager removes it once it has played.
class CSmoke {
public:
    CSmoke();
    virtual ~CSmoke();

    void init();
    void createSmokeSpriteAni();
    bool checkAnimationEnded();
    void removeSprite();
    void release();

private:
    FrameList smokeFrames;
    engine::Sprite* smokeSprite = nullptr;
};
