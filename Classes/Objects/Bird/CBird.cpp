/*
 * Flies a bird in from the right, keeps it busy on the court for three cycles and flies it off to
 * the left. birdState picks the animation and the way the position moves, while step counts
 * through kRoutine; a transition needs both to match. update handles the state first and the
 * position second, so a bird that lands is put on its landing point in the same frame.
 * initWithNumber has to run before update, as it sets the path and the first sprite.
 */
#include "Objects/Bird/CBird.h"

#include <cmath>
#include <cstdio>

#include "Common/DesignUnits.h"
#include "Common/RemoveFromScene.h"
#include "Layers/MainGameScene.h"

namespace {

// Frame count times frame time sets how long a routine step waits: a stand lasts 2 * 1.0 = 2 s,
// eating 3 * 0.1 = 0.3 s.
struct BirdStateLook {
    const char* name;
    int frameCount;
    float secondsPerFrame;
    bool flies;  // repeating animation with a shadow
};

// Index = birdState; 0 stands for every state outside 1..6.
constexpr BirdStateLook kStateLooks[] = {
    {"none", 0, 0.1f, false}, {"fly", 4, 0.05f, true},   {"land", 3, 0.1f, false}, {"jump", 3, 0.1f, false},
    {"eat", 3, 0.1f, false},  {"stand", 2, 1.0f, false}, {"fly", 4, 0.05f, true},
};

const BirdStateLook& lookOf(int state) {
    const bool known = state >= CBird::kStateFlyIn && state <= CBird::kStateFlyOff;
    return kStateLooks[known ? state : 0];
}

struct BirdPath {
    engine::Vec2 enter;
    engine::Vec2 land;
};

// Index = birdNumber - 1; design coordinates.
constexpr BirdPath kPaths[] = {
    {{2000, 1280}, {500, 360}},
    {{1600, 1400}, {400, 350}},
    {{2000, 1000}, {450, 340}},
};
constexpr int kBirdCount = sizeof kPaths / sizeof kPaths[0];

struct RoutineStep {
    int stepNumber;
    int fromState;
    int toState;
};

// One cycle on the court, each transition waiting for the animation before it to end.
constexpr RoutineStep kRoutine[] = {
    {1, CBird::kStateLand, CBird::kStateStand},  {2, CBird::kStateStand, CBird::kStateEat},
    {3, CBird::kStateEat, CBird::kStateJump},    {4, CBird::kStateJump, CBird::kStateJump},
    {5, CBird::kStateJump, CBird::kStateStand},  {6, CBird::kStateStand, CBird::kStateEat},
    {7, CBird::kStateEat, CBird::kStateEat},     {8, CBird::kStateEat, CBird::kStateStand},
    {9, CBird::kStateStand, CBird::kStateJump},  {10, CBird::kStateJump, CBird::kStateJump},
    {11, CBird::kStateJump, CBird::kStateStand}, {12, CBird::kStateStand, CBird::kStateEat},
    {13, CBird::kStateEat, CBird::kStateStand},
};
// Steps past the table: 14 closes a cycle, and 15 matches no row, so the routine rests while the
// bird flies off. A new cycle begins at 2, because 1 belongs to the landing.
constexpr int kCycleEndStep = 14;
constexpr int kFirstCycleStep = 2;
constexpr int kTurnRightStep = 6;
constexpr int kFlyingOffStep = 15;
constexpr int kCyclesOnCourt = 3;

constexpr float kFlyInSeconds = 1.5f;
constexpr float kJumpStep = 0.5555556f;
constexpr float kShadowDesignY = 350.0f;
constexpr float kGoneDesignX = -100.0f;
constexpr int kZOrder = 4;

// A missing sprite counts as ended, so a routine whose frames were not found moves on instead of
// waiting forever.
bool hasEnded(const engine::Sprite* sprite) { return !sprite || sprite->getNumberOfRunningActions() == 0; }

}  // namespace

CBird::~CBird() { release(); }

void CBird::init() {
    flyTime = kFlyInSeconds;
    birdState = kStateFlyIn;
    direction = kFacingLeft;
    step = 0;
}

void CBird::initWithNumber(int number) {
    init();
    birdNumber = number;
    createBirdByNumber();
}

void CBird::createBirdByNumber() {
    if (birdNumber >= 1 && birdNumber <= kBirdCount) {
        const BirdPath& path = kPaths[birdNumber - 1];
        setInfo(gl_designPoint(path.enter), gl_designPoint(path.land), kFlyInSeconds);
    }
    createAniSprite();
}

void CBird::setInfo(engine::Vec2 start, engine::Vec2 land, float time) {
    startPos = start;
    landPos = land;
    birdPos = start;
    flyTime = time;
    // Speed per frame without a sign; updateWithPos chooses the direction. Bird 1 covers 1500 by
    // 920 design units in 90 frames, which is 16.67 and 10.22 a frame. The time must not be 0.
    flySpeed = {std::fabs(start.x - land.x) / (time * 60.0f), std::fabs(start.y - land.y) / (time * 60.0f)};
    jumpStep = kJumpStep;
}

void CBird::setAniNumAndStateNameByState() {
    const BirdStateLook& look = lookOf(birdState);
    frameCount = look.frameCount;
    std::snprintf(stateName, sizeof stateName, "%s", look.name);
}

void CBird::createAniSprite() {
    // Removed before the early returns below, so that a state without frames leaves no picture of
    // the one before.
    removeSprites();
    birdFrames.clear();
    setAniNumAndStateNameByState();
    if (frameCount < 1) {
        return;
    }
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "bird_%s_", stateName);
    if (!birdFrames.appendFrames(prefix, 1, frameCount)) {
        return;
    }
    const BirdStateLook& look = lookOf(birdState);
    // The shadow goes in first so that the bird, at the same z-order, is drawn over it.
    if (look.flies) {
        shadowSprite = engine::Sprite::createWithSpriteFrameName("bird_shadow@1920.png");
        shadowSprite->setAnchorPoint({0.5f, 0.5f});
        shadowSprite->setScale(gl_xScale());
        shadowSprite->setPosition(shadowPos);
        MainGameScene::getInstance()->addChild(shadowSprite, kZOrder);
    }
    birdSprite = addAnimatedActorSprite(birdFrames, {{0.5f, 0.5f}, look.secondsPerFrame, look.flies, kZOrder}, birdPos);
    if (birdSprite) {
        birdSprite->setFlippedX(direction == kFacingRight);
    }
}

void CBird::createAnimationByProcess(int stepNumber, int fromState, int toState) {
    if (step != stepNumber || birdState != fromState) {
        return;
    }
    if (hasEnded(birdSprite)) {
        // A turn shows with the sprite made below: right from step 6, so the jumps begun in steps
        // 9 and 10 lead back over the way of those begun in 3 and 4, and left again from step 2.
        if (step == kTurnRightStep) {
            direction = kFacingRight;
        } else if (step == kFirstCycleStep) {
            direction = kFacingLeft;
        }
        birdState = toState;
        createAniSprite();
        ++step;
    }
    // The landing is replaced by the stand in the frame it began, so it is never seen.
    if (step == 1) {
        birdState = toState;
        createAniSprite();
        ++step;
    }
}

void CBird::update(float dt) {
    updateWithState(dt);
    updateWithPos(dt);
}

void CBird::updateWithState(float /*dt*/) {
    // Both coordinates fall on the way in, so the bird has arrived when neither is above the
    // landing point any more.
    if (step == 0 && birdState == kStateFlyIn && birdPos.x <= landPos.x && birdPos.y <= landPos.y) {
        birdState = kStateLand;
        createAniSprite();
        step = 1;
    }
    for (const RoutineStep& routine : kRoutine) {
        createAnimationByProcess(routine.stepNumber, routine.fromState, routine.toState);
    }
    if (step == kCycleEndStep) {
        birdState = kStateStand;
        step = kFirstCycleStep;
        ++cycleCount;
        if (cycleCount == kCyclesOnCourt) {
            step = kFlyingOffStep;
            birdState = kStateFlyOff;
            direction = kFacingLeft;
            createAniSprite();
        }
    }
}

void CBird::updateWithPos(float /*dt*/) {
    if (!birdSprite) {
        return;
    }
    switch (birdState) {
        case kStateFlyIn: birdPos = birdPos - flySpeed; break;
        case kStateJump: {
            const float hop = direction == kFacingRight ? jumpStep : -jumpStep;
            birdPos.x += hop;
            // The landing point moves along, because standing and eating put the bird back on it;
            // otherwise the bird would snap back after a jump.
            landPos.x += hop;
            break;
        }
        case kStateFlyOff:
            birdPos.x -= flySpeed.x;
            birdPos.y += flySpeed.y;
            break;
        case kStateLand:
        case kStateEat:
        case kStateStand: birdPos = landPos; break;
        default: break;
    }
    birdSprite->setPosition(birdPos);
    if (shadowSprite) {
        // The shadow takes only x from the bird; its height stays fixed while the bird climbs or
        // sinks.
        shadowPos = {birdPos.x, gl_designLength(kShadowDesignY)};
        shadowSprite->setPosition(shadowPos);
    }
}

// The paths land at x 400 to 500 and the jumps are short, so it is the flight off to the left that
// gets past -100.
bool CBird::updateDestroy(float /*dt*/) { return birdPos.x < gl_designLength(kGoneDesignX); }

void CBird::removeSpShadow() { gl_removeFromScene(shadowSprite); }

void CBird::removeSpBird() { gl_removeFromScene(birdSprite); }

void CBird::removeSprites() {
    removeSpShadow();
    removeSpBird();
}

void CBird::release() { removeSprites(); }
