#pragma once
#include <string>
#include <vector>

#include "core/Engine.h"

// One ball on the court with its shadow, moved along legs: an arc (a parabola with a peak
// above the straight line) or a drop (half a parabola from rest). The court is a raised
// side view: the shadow marks the ground point, which moves straight from the start to the
// end of a leg, and the ball is lifted above it. Motion is stepped per frame.
class CBall {
public:
    // ballType values
    static constexpr int kTypeShot = 1;
    static constexpr int kTypeBouncing = 2;
    static constexpr int kTypePass = 3;
    // The picture files it shows, for loading ahead.
    static void addPictures(std::vector<std::string>& pictures);

    CBall() = default;
    CBall(const CBall&) = delete;
    CBall& operator=(const CBall&) = delete;
    virtual ~CBall();

    void init(bool success, int shootingCase, int type);
    void createSprites();
    void removeBallAndShadow();
    void update(float dt);
    bool updateDestroyBouncingBall(float dt);
    void parabolaLogic(float duration, engine::Vec2 start, engine::Vec2 end, float height, float startRotation,
                       float ringLineX);
    void halfParabolaLogic(float duration, engine::Vec2 start, engine::Vec2 end);
    void setProcessThreeInfosByCase(bool success, int shootingCase);
    void checkBounceByCase(bool success, int shootingCase);
    void checkBouncePassBall();
    engine::Vec2 getShadowInitPos();

    engine::Sprite* getBallSprite() const { return ballSprite; }
    engine::Sprite* getShadowSprite() const { return shadowSprite; }
    engine::Vec2 getPosBall() const { return ballPos; }
    engine::Vec2 getPosShadow() const { return shadowPos; }
    void setPosBall(engine::Vec2 pos) { ballPos = pos; }
    void setPosShadow(engine::Vec2 pos) { shadowPos = pos; }
    float getRingLineX() const { return ringLineX; }
    float getVelX() const { return velX; }
    float getVelY() const { return velY; }
    float getGravity() const { return gravity; }
    float getOpacity() const { return opacity; }
    float getRotation() const { return rotation; }
    int getBounceStep() const { return bounceStep; }

    void release();

private:
    void updateWithShootingProcess(float dt);
    void updateBouncingBall(float dt);
    bool hasLeftCourt() const;
    bool hasEndedLeg() const;
    void showOnScreen();

    engine::Sprite* ballSprite = nullptr;
    engine::Sprite* shadowSprite = nullptr;
    engine::Vec2 ballPos;
    engine::Vec2 shadowPos;
    engine::Vec2 startPos;
    engine::Vec2 endPos;
    float duration = 0.f;
    float height = 0.f;
    float opacity = 255.f;
    float rotation = 0.f;
    float ringLineX = 0.f;
    float velX = 0.f;
    float velY = 0.f;
    float gravity = 0.f;
    float groundVelY = 0.f;
    int ballType = 0;
    int shootingCase = 0;
    int bounceStep = 0;
    bool isSuccess = false;
    bool isMovingRight = true;
    bool isFading = false;
};
