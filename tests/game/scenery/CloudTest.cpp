/*
 * Checks at which best score the clouds appear, how far they drift per update and how they wrap
 * round at the left edge. The tests start a game from a stored best score, take the clouds from
 * CloudMgr and step the runner frame by frame. Expected positions are worked out from design
 * coordinates 1920 units wide and scaled to the window. The game has to be started before the
 * clouds are read, since the stored score decides whether there are any.
 */
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "GameTest.h"
#include "Managers/CloudMgr.h"
#include "Objects/Cloud/CCloud.h"
#include "SceneryTest.h"

namespace {

using game_test::GameTest;
using scenery_test::withBest;

// The fourth event at 15 points per event, so 60; a best score of 59 must still leave the sky
// without clouds.
constexpr int kSkyEvent = 4 * 15;

// Clouds count from 1 as in their frame names, while the list counts from 0: cloud 7 is element 6.
const CCloud* cloudNumbered(int number) { return CloudMgr::getInstance()->getClouds().at(number - 1); }

using Clouds = GameTest;

TEST_F(Clouds, StayAwayBeforeTheSky) {
    startPlay(withBest(kSkyEvent - 1));
    EXPECT_TRUE(CloudMgr::getInstance()->getClouds().empty());
    EXPECT_EQ(scenery_test::countSceneSpritesStartingWith("cloud_"), 0);
}

TEST_F(Clouds, SeventeenComeWithTheSkyBehindThePlayField) {
    startPlay(withBest(kSkyEvent));
    ASSERT_EQ(CloudMgr::getInstance()->getClouds().size(), 17u);
    for (int number = 1; number <= 17; ++number) {
        SCOPED_TRACE(number);
        const engine::Sprite* sprite = cloudNumbered(number)->getCloudSprite();
        ASSERT_NE(sprite, nullptr);
        char frame[32];
        std::snprintf(frame, sizeof frame, "cloud_%02d@1920.png", number);
        EXPECT_EQ(sprite->getFrameName(), frame);
        EXPECT_EQ(sprite->getLocalZOrder(), 1);
        EXPECT_EQ(sprite->getParent(), MainGameScene::getInstance());
    }
}

// The start is in design units; the crossing time is the number of seconds a cloud takes for 1920
// of them.
struct DriftCase {
    float windowWidth;
    int cloud;
    engine::Vec2 designStart;
    float crossingTime;
};

class CloudDrift : public GameTest, public ::testing::WithParamInterface<DriftCase> {};

TEST_P(CloudDrift, MovesAFixedStepLeftEveryUpdate) {
    const DriftCase c = GetParam();
    const float scale = c.windowWidth / 1920.0f;
    startPlay(withBest(kSkyEvent, {c.windowWidth, c.windowWidth * 9.0f / 16.0f}));
    const CCloud* cloud = cloudNumbered(c.cloud);
    // Cloud 7 at width 1920 needs 51 s, or 3060 updates, so it moves about 0.627 pixels per
    // update. At width 1280 the scale of 2/3 gives about 0.418, which keeps the crossing time the
    // same.
    const float step = 1920.0f * scale / (c.crossingTime * 60.0f);
    EXPECT_NEAR(cloud->getMoveStep(), step, 1e-5f);
    EXPECT_NEAR(cloud->getCloudPos().x, c.designStart.x * scale, 1e-3f);
    runner().step(60);
    EXPECT_NEAR(cloud->getCloudPos().x, c.designStart.x * scale - 60 * step, 1e-2f);
    EXPECT_FLOAT_EQ(cloud->getCloudPos().y, c.designStart.y * scale);
    EXPECT_EQ(cloud->getCloudSprite()->getPosition(), cloud->getCloudPos());
}

INSTANTIATE_TEST_SUITE_P(Clouds, CloudDrift,
                         ::testing::Values(DriftCase{1920, 7, {1200, 900}, 51}, DriftCase{1920, 2, {400, 900}, 90},
                                           DriftCase{1280, 7, {1200, 900}, 51}, DriftCase{1920, 16, {1900, 1000}, 61}),
                         [](const auto& info) {
                             return "Width" + std::to_string(int(info.param.windowWidth)) + "Cloud" +
                                    std::to_string(info.param.cloud);
                         });

struct WrapCase {
    float x;
    bool wraps;
};

class CloudWrap : public GameTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(CloudWrap, JumpsToTheRightInTheUpdateThatFindsItPastTheLeftEdge) {
    startPlay(withBest(kSkyEvent));
    CCloud* cloud = CloudMgr::getInstance()->getClouds().front();
    cloud->setCloudPosX(GetParam().x);
    runner().step(1);
    // The edge check comes before the move: a cloud found at -300 is put at 2100 and still takes
    // its step in that update. The limit itself counts as past the edge, while -299.5 does not.
    const float from = GetParam().wraps ? 2100.0f : GetParam().x;
    EXPECT_FLOAT_EQ(cloud->getCloudPos().x, from - cloud->getMoveStep());
}

INSTANTIATE_TEST_SUITE_P(Positions, CloudWrap,
                         ::testing::Values(WrapCase{-300.5f, true}, WrapCase{-300.0f, true}, WrapCase{-299.5f, false}),
                         [](const auto& info) {
                             // Test names may not hold a minus sign or a point, so -300.5 becomes
                             // 3005 tenths and then "Minus300_5".
                             const int tenths = int(-info.param.x * 10.0f);
                             return "Minus" + std::to_string(tenths / 10) + "_" + std::to_string(tenths % 10);
                         });

}  // namespace
