#pragma once
#include "Common/ActorAnimation.h"
#include "core/Engine.h"

// One spectator. Number 1, the child, walks in from beyond the right edge to a spot beside
// the court and replays its standing animation every 9 s.
class Cheerer {
public:
    // cheererState values
    static constexpr int kStateWalking = 1;
    static constexpr int kStateStanding = 3;

    Cheerer() = default;
    Cheerer(const Cheerer&) = delete;
    Cheerer& operator=(const Cheerer&) = delete;
    virtual ~Cheerer();

    void init(int number);
    void setInfoByNumber();
    void setWalkVelocity();
    void setStateName();
    void createSpriteWithAnimation();
    void update(float dt);
    void updateWithChildCheerer(float dt);
    void release();

    engine::Vec2 getCurrPos() const { return currPos; }
    engine::Vec2 getWalkVelocity() const { return walkVelocity; }
    int getCheererState() const { return cheererState; }
    bool getIsArrived() const { return isArrived; }
    engine::Sprite* getCheererSprite() const { return cheererSprite; }

private:
    FrameList cheererFrames;
    engine::Sprite* cheererSprite = nullptr;
    engine::Vec2 startPos;
    engine::Vec2 endPos;
    engine::Vec2 currPos;
    engine::Vec2 walkVelocity;
    float walkDuration = 0.0f;
    float standTimer = 0.0f;
    int cheererNumber = 0;
    int cheererState = 0;
    int walkFrameCount = 0;
    int standFrameCount = 0;
    char stateName[8] = {};
    bool isArrived = false;
};
