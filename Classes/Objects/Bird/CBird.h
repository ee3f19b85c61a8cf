#pragma once
#include "Common/ActorAnimation.h"
#include "core/Engine.h"

// One visiting bird: flies in from the upper right, lands, stands, pecks and hops for three
// cycles of its routine and flies off to the upper left.
// A bird comes every 15 s: pooled, so that steady play does not call the heap.
class CBird : public engine::PooledObject {
public:
    // birdState values
    static constexpr int kStateFlyIn = 1;
    static constexpr int kStateLand = 2;
    static constexpr int kStateJump = 3;
    static constexpr int kStateEat = 4;
    static constexpr int kStateStand = 5;
    static constexpr int kStateFlyOff = 6;
    // direction values
    static constexpr int kFacingLeft = 1;
    static constexpr int kFacingRight = 3;

    CBird() = default;
    CBird(const CBird&) = delete;
    CBird& operator=(const CBird&) = delete;
    virtual ~CBird();

    void init();
    void initWithNumber(int number);
    void createBirdByNumber();
    void setInfo(engine::Vec2 start, engine::Vec2 land, float time);
    void setAniNumAndStateNameByState();
    void createAniSprite();
    void createAnimationByProcess(int stepNumber, int fromState, int toState);
    void update(float dt);
    void updateWithState(float dt);
    void updateWithPos(float dt);
    bool updateDestroy(float dt);
    void removeSpShadow();
    void removeSpBird();
    void removeSprites();
    void release();

    int getBirdNumber() const { return birdNumber; }
    int getBirdState() const { return birdState; }
    int getStep() const { return step; }
    int getDirection() const { return direction; }
    engine::Vec2 getLandPos() const { return landPos; }
    engine::Sprite* getBirdSprite() const { return birdSprite; }
    engine::Sprite* getShadowSprite() const { return shadowSprite; }

private:
    FrameList birdFrames;
    engine::Sprite* birdSprite = nullptr;
    engine::Sprite* shadowSprite = nullptr;
    engine::Vec2 startPos;
    engine::Vec2 landPos;
    engine::Vec2 birdPos;
    engine::Vec2 shadowPos;
    engine::Vec2 flySpeed;
    float flyTime = 1.5f;
    float jumpStep = 0.5555556f;
    int birdNumber = 0;
    int birdState = 0;
    int frameCount = 0;
    int direction = kFacingLeft;
    int step = 0;
    int cycleCount = 0;
    char stateName[6] = {};
};
