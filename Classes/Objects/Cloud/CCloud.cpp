/*
 * Moves one numbered cloud leftwards and wraps it round in an endless loop. init looks up the
 * cloud's row, setInfo turns design coordinates into window units and derives the step, and
 * createSprite places the picture at cloudPos, so setInfo has to run first. From then on cloudPos
 * is the master position, copied to the sprite on each update.
 */
#include "Objects/Cloud/CCloud.h"

#include <cstdio>

#include "Common/ActorAnimation.h"
#include "Common/DesignUnits.h"
#include "Common/RemoveFromScene.h"
#include "Layers/MainGameScene.h"
#include "Managers/DataMgr.h"
#include "Managers/ResolutionMgr.h"

namespace {

struct CloudRow {
    float x, y;          // design coordinates of the start
    float crossingTime;  // seconds for 1920 design pixels
};

// Index = cloudNumber - 1.
constexpr CloudRow kClouds[] = {
    {200, 1000, 83}, {400, 900, 90},  {500, 900, 86},   {600, 850, 78},   {400, 790, 72},   {1800, 750, 57},
    {1200, 900, 51}, {1300, 960, 62}, {1000, 1080, 64}, {1500, 1040, 66}, {1500, 1020, 59}, {550, 950, 56},
    {650, 940, 68},  {1650, 790, 62}, {1750, 850, 60},  {1900, 1000, 61}, {1500, 950, 75},
};
constexpr int kCloudRows = sizeof kClouds / sizeof kClouds[0];

// Out of sight beyond each edge of the design screen for pictures up to ~600 wide.
constexpr float kWrapFromDesignX = -300.0f;
// The loop is 2400 design pixels long, 1.25 times the 1920 that crossingTime covers: a cloud with
// 60 s comes round in about 75 s.
constexpr float kWrapToDesignX = 2100.0f;
constexpr int kZOrder = 1;

}  // namespace

CCloud::~CCloud() { release(); }

void CCloud::init(int number) {
    cloudNumber = number;
    createCloudByNumber();
}

void CCloud::createCloudByNumber() {
    // An unknown number gets no sprite, and update then does nothing.
    if (cloudNumber < 1 || cloudNumber > kCloudRows) {
        return;
    }
    const CloudRow& row = kClouds[cloudNumber - 1];
    setInfo({row.x, row.y}, row.crossingTime);
    createSprite();
}

void CCloud::setInfo(engine::Vec2 position, float time) {
    crossingTime = time;
    cloudPos = gl_designPoint(position);
    // Step per update at 60 updates a second, so time must not be zero. With 60 s a cloud moves
    // 1920 / 3600 = 0.53 design pixels.
    moveStep = gl_designLength(ResolutionMgr::kDesignWidth) / (crossingTime * 60.0f);
}

void CCloud::createSprite() {
    gl_removeFromScene(cloudSprite);
    char name[32];
    std::snprintf(name, sizeof name, "cloud_%02d@1920.png", cloudNumber);
    engine::SpriteFrameCache* cache = DataMgr::getInstance()->getFrameCache();
    engine::SpriteFrame* frame = cache ? cache->getSpriteFrameByName(name) : nullptr;
    if (!frame) {
        engine::log("cloud %d: frame %s is missing from the frame cache", cloudNumber, name);
        return;
    }
    cloudSprite = engine::Sprite::createWithSpriteFrame(frame);
    cloudSprite->setAnchorPoint({0.5f, 0.5f});
    cloudSprite->setScale(gl_xScale());
    cloudSprite->setPosition(cloudPos);
    MainGameScene::getInstance()->addChild(cloudSprite, kZOrder);
}

void CCloud::update(float /*dt*/) { updateWithRepositioning(); }

void CCloud::updateWithRepositioning() {
    if (!cloudSprite) {
        return;
    }
    // Tested before the step, so a cloud put at or beyond the left limit through setCloudPosX also
    // wraps on the next update.
    if (cloudPos.x <= gl_designLength(kWrapFromDesignX)) {
        cloudPos.x = gl_designLength(kWrapToDesignX);
    }
    cloudPos.x -= moveStep;
    cloudSprite->setPosition(cloudPos);
}

void CCloud::release() { gl_removeFromScene(cloudSprite); }
