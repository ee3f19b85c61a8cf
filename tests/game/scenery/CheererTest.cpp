/*
 * Checks the child that walks in to cheer, stands at its spot and repeats its standing animation.
 * A best score at the child's event puts it in the cheerer list as play starts. The walk is
 * measured in two window widths, the standing animation through the exchange of its sprite, and
 * the last test clears the list.
 */
#include <string>

#include <gtest/gtest.h>

#include "GameTest.h"
#include "Managers/CheererMgr.h"
#include "Objects/Cheerer/Cheerer.h"
#include "SceneryTest.h"

namespace {

using game_test::GameTest;
using scenery_test::framesIn;
using scenery_test::withBest;

// The child is the tenth event, which is reached at 150 points.
constexpr int kChildEvent = 10 * 15;

// Only one cheerer is expected, so the first entry is the child. Gives null when the list is
// empty.
const Cheerer* theChild() {
    const auto& cheerers = CheererMgr::getInstance()->getCheerers();
    return cheerers.empty() ? nullptr : cheerers.front();
}

class ChildWalk : public GameTest, public ::testing::WithParamInterface<float> {};

TEST_P(ChildWalk, TakesSixSecondsFromBeyondTheRightEdgeToItsSpot) {
    const float width = GetParam();
    const float scale = width / 1920.0f;
    // The height follows from the width, so both windows have the shape 16:9.
    startPlay(withBest(kChildEvent, {width, width * 9.0f / 16.0f}));
    ASSERT_EQ(CheererMgr::getInstance()->getCheerers().size(), 1u);
    const Cheerer* child = theChild();
    EXPECT_NEAR(child->getCurrPos().x, 2000.0f * scale, 1e-3f);
    EXPECT_NEAR(child->getCurrPos().y, 430.0f * scale, 1e-3f);
    // The velocity holds plain amounts, although the child moves left and down: x falls by 2000 -
    // 1370 = 630 in 360 frames, or 1.75 each, and y by 430 - 330 = 100, or about 0.28.
    EXPECT_NEAR(child->getWalkVelocity().x, 1.75f * scale, 1e-4f);
    EXPECT_NEAR(child->getWalkVelocity().y, 100.0f / 360.0f * scale, 1e-4f);
    EXPECT_EQ(child->getCheererSprite()->getFrameName(), "cheerer01_walk_01@1920.png");
    EXPECT_EQ(child->getCheererSprite()->getAnchorPoint(), (engine::Vec2{0.5f, 0.0f}));
    EXPECT_EQ(child->getCheererSprite()->getLocalZOrder(), 5);

    int frames = 0;
    // Gives up after 7 s, so a child that never arrives fails the check below instead of looping
    // for ever.
    while (!child->getIsArrived() && frames < framesIn(7.0f)) {
        runner().step(1);
        ++frames;
    }
    ASSERT_TRUE(child->getIsArrived());
    EXPECT_NEAR(frames, 361, 2);
    EXPECT_NEAR(child->getCurrPos().x, 1370.0f * scale, 1e-3f);
    EXPECT_NEAR(child->getCurrPos().y, 330.0f * scale, 1e-3f);
    EXPECT_EQ(child->getCheererSprite()->getPosition(), child->getCurrPos());
    EXPECT_EQ(child->getCheererState(), Cheerer::kStateStanding);
    EXPECT_EQ(child->getCheererSprite()->getFrameName(), "cheerer01_stand_01@1920.png");
}

// The width becomes the end of the test name, as in Width1280.
INSTANTIATE_TEST_SUITE_P(WindowWidths, ChildWalk, ::testing::Values(1920.0f, 1280.0f),
                         [](const auto& info) { return "Width" + std::to_string(int(info.param)); });

using ChildStanding = GameTest;

TEST_F(ChildStanding, ReplaysTheStandingAnimationEveryNineSeconds) {
    startPlay(withBest(kChildEvent));
    const Cheerer* child = theChild();
    ASSERT_TRUE(runUntil([&] { return child->getIsArrived(); }, 7.0f));
    for (int replay = 1; replay <= 3; ++replay) {
        SCOPED_TRACE(replay);
        // Each replay comes with a new sprite, so a changed address marks its start. The old
        // pointer is then only compared and no longer read.
        const engine::Sprite* before = child->getCheererSprite();
        runner().runSeconds(2.0f);
        EXPECT_EQ(child->getCheererSprite(), before);
        EXPECT_EQ(before->getNumberOfRunningActions(), 0) << "1.9 s, played once";
        // The animation has ended on its 19th picture, which stays until the next replay.
        EXPECT_EQ(before->getFrameName(), "cheerer01_stand_19@1920.png");
        // Starts at the 2 s already run, so the total is the time from one replay to the next.
        int frames = framesIn(2.0f);
        while (child->getCheererSprite() == before && frames < framesIn(10.0f)) {
            runner().step(1);
            ++frames;
        }
        EXPECT_NEAR(frames, framesIn(9.0f), 2);
        EXPECT_EQ(child->getCheererSprite()->getFrameName(), "cheerer01_stand_01@1920.png");
    }
}

TEST_F(ChildStanding, ClearingTheListTakesTheChildAway) {
    startPlay(withBest(kChildEvent));
    ASSERT_EQ(scenery_test::countSceneSpritesStartingWith("cheerer01_"), 1);
    CheererMgr::getInstance()->clearCheererLists();
    EXPECT_TRUE(CheererMgr::getInstance()->getCheerers().empty());
    EXPECT_EQ(scenery_test::countSceneSpritesStartingWith("cheerer01_"), 0);
    // Clearing an empty list must do no harm, and the game must still be able to run a frame.
    CheererMgr::getInstance()->clearCheererLists();
    runner().step(1);
}

}  // namespace
