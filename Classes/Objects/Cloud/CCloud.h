#pragma once
#include "core/Engine.h"

// One cloud, numbered 1 to 17: drifts left at its own height and speed and wraps around
// to the right once it is out of sight on the left.
class CCloud {
public:
    CCloud() = default;
    CCloud(const CCloud&) = delete;
    CCloud& operator=(const CCloud&) = delete;
    virtual ~CCloud();

    void init(int number);
    void createCloudByNumber();
    void setInfo(engine::Vec2 position, float crossingTime);
    void createSprite();
    void update(float dt);
    void updateWithRepositioning();
    void release();

    engine::Vec2 getCloudPos() const { return cloudPos; }
    void setCloudPosX(float x) { cloudPos.x = x; }
    float getMoveStep() const { return moveStep; }
    engine::Sprite* getCloudSprite() const { return cloudSprite; }

private:
    engine::Sprite* cloudSprite = nullptr;
    engine::Vec2 cloudPos;
    float crossingTime = 0.0f;
    float moveStep = 0.0f;
    int cloudNumber = 0;
};
