/*
 * Walks a spectator in a straight line to a standing place and replays the standing animation
 * there on a timer. init fills in the data for the number, derives the step from it and builds the
 * first sprite, in that order, since each stage reads what the one before has set. After that
 * update drives everything, and a change of state shows once createSpriteWithAnimation runs again.
 */
#include "Objects/Cheerer/Cheerer.h"

#include <cstdio>

#include "Common/DesignUnits.h"
#include "Common/RemoveFromScene.h"

namespace {

constexpr int kChild = 1;

struct CheererInfo {
    engine::Vec2 start;  // design coordinates
    engine::Vec2 end;
    float walkSeconds;
    int walkFrames;
    int standFrames;
};

constexpr CheererInfo kChildInfo{{2000, 430}, {1370, 330}, 6.0f, 9, 19};

constexpr float kStandReplaySeconds = 9.0f;
constexpr float kSecondsPerFrame = 0.1f;
constexpr int kZOrder = 5;

}  // namespace

Cheerer::~Cheerer() {
    release();
    cheererFrames.clear();
}

void Cheerer::init(int number) {
    cheererNumber = number;
    setInfoByNumber();
    setWalkVelocity();
    createSpriteWithAnimation();
}

void Cheerer::setInfoByNumber() {
    // Any other number keeps the zero defaults of a new object: no step, no frames and so no
    // sprite.
    if (cheererNumber != kChild) {
        return;
    }
    startPos = gl_designPoint(kChildInfo.start);
    endPos = gl_designPoint(kChildInfo.end);
    walkDuration = kChildInfo.walkSeconds;
    cheererState = kStateWalking;
    walkFrameCount = kChildInfo.walkFrames;
    standFrameCount = kChildInfo.standFrames;
    currPos = startPos;
}

void Cheerer::setWalkVelocity() {
    if (walkDuration <= 0.0f) {
        return;  // a cheerer without information does not walk
    }
    // Start minus end, so update subtracts it. For the child that is 630 / 360 = 1.75 design
    // pixels left and 100 / 360 = 0.28 down per update, at 60 updates a second.
    walkVelocity = {(startPos.x - endPos.x) / (walkDuration * 60.0f), (startPos.y - endPos.y) / (walkDuration * 60.0f)};
}

void Cheerer::setStateName() {
    stateName[0] = '\0';
    if (cheererState == kStateWalking) {
        std::snprintf(stateName, sizeof stateName, "walk");
    } else if (cheererState == kStateStanding) {
        std::snprintf(stateName, sizeof stateName, "stand");
    }
}

void Cheerer::createSpriteWithAnimation() {
    cheererFrames.clear();
    gl_removeFromScene(cheererSprite);
    const int frameCount = cheererState == kStateWalking    ? walkFrameCount
                           : cheererState == kStateStanding ? standFrameCount
                                                            : 0;
    setStateName();
    // A state without frames ends here, after the old sprite has been removed.
    if (frameCount < 1) {
        return;
    }
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "cheerer%02d_%s_", cheererNumber, stateName);
    cheererFrames.appendFrames(prefix, 1, frameCount);
    cheererSprite = addAnimatedActorSprite(
        cheererFrames, {{0.5f, 0.0f}, kSecondsPerFrame, cheererState == kStateWalking, kZOrder}, currPos);
}

void Cheerer::update(float dt) { updateWithChildCheerer(dt); }

void Cheerer::updateWithChildCheerer(float dt) {
    if (cheererNumber != kChild) {
        return;
    }
    if (cheererState == kStateStanding) {
        // The count includes the animation itself: 19 frames take 1.9 s, which leaves about 7.1 s
        // of rest before the next replay. This must come before the isArrived return, or it would
        // not run.
        standTimer += dt;
        if (standTimer >= kStandReplaySeconds) {
            createSpriteWithAnimation();
            standTimer = 0.0f;
        }
    }
    if (isArrived) {
        return;
    }
    // x alone decides the arrival; y moves in proportion and is set exactly at the end.
    if (currPos.x > endPos.x) {
        currPos = currPos - walkVelocity;
    } else {
        currPos = endPos;
        isArrived = true;
        cheererState = kStateStanding;
        createSpriteWithAnimation();
    }
    if (cheererSprite) {
        cheererSprite->setPosition(currPos);
    }
}

void Cheerer::release() { gl_removeFromScene(cheererSprite); }
