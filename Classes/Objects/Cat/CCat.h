#pragma once
#include "Common/ActorAnimation.h"
#include "core/Engine.h"

// The cat: walks in from beyond the right edge, sits down and then washes itself and turns
// its head towards the player and back at fixed idle intervals, without end.
class CCat {
public:
    // catState values
    static constexpr int kStateWalking = 1;
    static constexpr int kStateSeated = 2;
    // sitAction values
    static constexpr int kSitNone = 0;
    static constexpr int kSitTurnBack = 3;
    static constexpr int kSitTurnTowards = 4;
    static constexpr int kSitWash = 5;

    CCat() = default;
    CCat(const CCat&) = delete;
    CCat& operator=(const CCat&) = delete;
    virtual ~CCat();

    void init();
    void initWithPos(engine::Vec2 start, engine::Vec2 end);
    void setCatBaseInfo(engine::Vec2 start, engine::Vec2 end);
    void createAnimationSprite();
    void createSpriteForWashing();
    void createSpriteForStaring(bool back);
    void update(float dt);
    void updateWithCatMove(float dt);
    void release();

    engine::Vec2 getCurrPos() const { return currPos; }
    float getMoveStep() const { return moveStep; }
    float getSitTimer() const { return sitTimer; }
    int getCatState() const { return catState; }
    int getSitAction() const { return sitAction; }
    bool getIsArrived() const { return isArrived; }
    engine::Sprite* getCatSprite() const { return catSprite; }

private:
    void replaceSprite(const char* framePrefix, int firstFrame, int lastFrame, bool repeats);

    FrameList catFrames;
    engine::Sprite* catSprite = nullptr;
    engine::Vec2 startPos;
    engine::Vec2 endPos;
    engine::Vec2 currPos;
    float walkDuration = 6.0f;
    float moveStep = 0.0f;
    float sitTimer = 0.0f;
    int catState = 0;
    int sitAction = kSitNone;
    bool isArrived = false;
};
