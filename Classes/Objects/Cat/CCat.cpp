/*
 * Walks one cat leftwards to its end point, then runs it through a timed loop of seated
 * behaviours. initWithPos sets up the walk, update moves currPos until isArrived, and from then on
 * sitTimer picks the next animation. Each animation change goes through replaceSprite, which
 * builds a new sprite at currPos, so state and position must be set first.
 */
#include "Objects/Cat/CCat.h"
#include "Common/RemoveFromScene.h"

namespace {

constexpr float kWalkSeconds = 6.0f;
constexpr float kSecondsPerFrame = 0.1f;
constexpr int kZOrder = 5;

// Idle seconds (counted only while no animation plays) at which each seated behaviour
// starts; the last one also restarts the count.
constexpr float kWashAt = 5.0f;
constexpr float kTurnTowardsAt = 10.0f;
constexpr float kTurnBackAt = 15.0f;

constexpr int kWalkFrames = 8;
constexpr int kSitDownFrames = 8;
constexpr int kWashFrames = 11;
constexpr int kHeadTurnFirstFrame = 8;
constexpr int kHeadTurnLastFrame = 10;

}  // namespace

CCat::~CCat() { release(); }

void CCat::init() {
    catState = kStateWalking;
    walkDuration = kWalkSeconds;
}

void CCat::initWithPos(engine::Vec2 start, engine::Vec2 end) {
    init();
    setCatBaseInfo(start, end);
    createAnimationSprite();
}

void CCat::setCatBaseInfo(engine::Vec2 start, engine::Vec2 end) {
    startPos = start;
    endPos = end;
    currPos = start;
    // Distance per update, taking 60 updates a second; walkDuration must not be zero. A walk of
    // 720 units in 6 s gives 720 / 360 = 2.
    moveStep = (start.x - end.x) / (walkDuration * 60.0f);
}

void CCat::createAnimationSprite() {
    if (catState == kStateSeated) {
        replaceSprite("cat_sit_", 1, kSitDownFrames, false);
    } else {
        replaceSprite("cat_walk_", 1, kWalkFrames, true);
    }
}

void CCat::createSpriteForWashing() { replaceSprite("cat_wash_", 1, kWashFrames, false); }

void CCat::createSpriteForStaring(bool back) {
    if (back) {
        // The bounds are swapped, 10 to 8 instead of 8 to 10, for the head turning back.
        replaceSprite("cat_sit_", kHeadTurnLastFrame, kHeadTurnFirstFrame, false);
    } else {
        replaceSprite("cat_sit_", kHeadTurnFirstFrame, kHeadTurnLastFrame, false);
    }
}

void CCat::replaceSprite(const char* framePrefix, int firstFrame, int lastFrame, bool repeats) {
    catFrames.clear();
    gl_removeFromScene(catSprite);
    catFrames.appendFrames(framePrefix, firstFrame, lastFrame);
    catSprite = addAnimatedActorSprite(catFrames, {{0.5f, 0.0f}, kSecondsPerFrame, repeats, kZOrder}, currPos);
}

void CCat::update(float dt) { updateWithCatMove(dt); }

void CCat::updateWithCatMove(float dt) {
    const bool animationEnded = !catSprite || catSprite->getNumberOfRunningActions() == 0;
    if (catState == kStateSeated && animationEnded) {
        sitTimer += dt;
        // sitTimer stands still while the wash plays and then goes on from about 5, so without the
        // sitAction test the wash would restart until 10.
        if (sitTimer >= kWashAt && sitTimer < kTurnTowardsAt && sitAction != kSitWash) {
            sitAction = kSitWash;
            createSpriteForWashing();
        }
        if (sitTimer >= kTurnTowardsAt && sitTimer < kTurnBackAt && sitAction != kSitTurnTowards) {
            sitAction = kSitTurnTowards;
            createSpriteForStaring(false);
        }
        if (sitTimer >= kTurnBackAt && sitAction != kSitTurnBack) {
            sitAction = kSitTurnBack;
            createSpriteForStaring(true);
            // sitAction stays at kSitTurnBack, which lets the wash start again at 5.
            sitTimer = 0.0f;
        }
    }
    if (isArrived) {
        return;
    }
    if (currPos.x > endPos.x) {
        currPos.x -= moveStep;
    } else {
        // Corrects an overshoot of less than one step and sets y, which the walk leaves alone. The
        // state must change before createAnimationSprite, which picks the frames by it.
        currPos = endPos;
        isArrived = true;
        catState = kStateSeated;
        createAnimationSprite();
    }
    if (catSprite) {
        catSprite->setPosition(currPos);
    }
}

void CCat::release() {
    gl_removeFromScene(catSprite);
    catFrames.clear();
}
