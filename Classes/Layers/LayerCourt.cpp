/*
 * Puts two pictures on the main game layer and keeps pointers to them so that they can be taken
 * off again. init() creates the ground and then the goal, and release(), also run by the
 * destructor, removes both.
 */
#include "Layers/LayerCourt.h"

#include "Common/DesignUnits.h"
#include "Common/FullWindowPicture.h"
#include "Common/RemoveFromScene.h"
#include "Layers/MainGameScene.h"

namespace {
constexpr const char* kWhiteGroundFile = "res/background/court/bsk_white@1920.png";
constexpr const char* kGoalFile = "res/background/goals/bsk_goals@1920.png";
constexpr float kGoalBottomY = 555.0f;
constexpr int kWhiteGroundZ = 0;
// Above the ground's 0, which leaves room between the two for other children of the main game
// layer.
constexpr int kGoalZ = 5;
}  // namespace

void LayerCourt::addPictures(std::vector<std::string>& pictures) {
    pictures.insert(pictures.end(), {kWhiteGroundFile, kGoalFile});
}

LayerCourt::~LayerCourt() { release(); }

void LayerCourt::init() { createCourtSprites(); }

void LayerCourt::createCourtSprites() {
    createCourtWhiteBackSprite();
    createBackboardSprite();
}

void LayerCourt::createCourtWhiteBackSprite() {
    courtWhiteBackSprite = engine::Sprite::create(kWhiteGroundFile);
    gl_stretchOverWindow(courtWhiteBackSprite);
    MainGameScene::getInstance()->addChild(courtWhiteBackSprite, kWhiteGroundZ);
}

void LayerCourt::createBackboardSprite() {
    backboardSprite = engine::Sprite::create(kGoalFile);
    backboardSprite->setAnchorPoint({0.0f, 0.0f});
    // The height scales with the window's design factor: at a factor of one half, 555 becomes
    // 277.5.
    backboardSprite->setPosition(0.0f, gl_designLength(kGoalBottomY));
    backboardSprite->setScale(gl_xScale());
    MainGameScene::getInstance()->addChild(backboardSprite, kGoalZ);
}

// Each removal also nulls its pointer, so a second call, such as the destructor's after an
// explicit release, does nothing.
void LayerCourt::release() {
    gl_removeFromScene(backboardSprite);
    gl_removeFromScene(courtWhiteBackSprite);
}
