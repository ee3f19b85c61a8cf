/*
 * Follows the cat from its entry to its seat and through its idle habits. A best score at the
 * cat's event makes it appear as play starts. The walk is checked in two window widths, since
 * positions and speed scale with the width. The seated tests count frames between actions, and the
 * last one removes the cat.
 */
#include <string>

#include <gtest/gtest.h>

#include "GameTest.h"
#include "Managers/CatMgr.h"
#include "Objects/Cat/CCat.h"
#include "SceneryTest.h"

namespace {

using game_test::GameTest;
using scenery_test::framesIn;
using scenery_test::withBest;

// The cat is the ninth event, which is reached at 135 points.
constexpr int kCatEvent = 9 * 15;

// Looked up anew on every call, so it gives null once the manager has removed the cat.
const CCat* theCat() { return CatMgr::getInstance()->getCat(); }

class CatWalk : public GameTest, public ::testing::WithParamInterface<float> {};

TEST_P(CatWalk, TakesSixSecondsFromBeyondTheRightEdgeToItsSeat) {
    const float width = GetParam();
    // Positions are given for a width of 1920. At 1280 the scale is 2/3, so the cat starts at x =
    // 1333.3 and sits at 833.3.
    const float scale = width / 1920.0f;
    startPlay(withBest(kCatEvent, {width, width * 9.0f / 16.0f}));
    const CCat* cat = theCat();
    ASSERT_NE(cat, nullptr);
    EXPECT_NEAR(cat->getCurrPos().x, 2000.0f * scale, 1e-3f);
    EXPECT_NEAR(cat->getCurrPos().y, 320.0f * scale, 1e-3f);
    // The way from 2000 to 1250 is 750 design pixels in 360 frames, about 2.08 pixels a frame at
    // full width.
    EXPECT_NEAR(cat->getMoveStep(), 750.0f * scale / 360.0f, 1e-4f);
    EXPECT_EQ(cat->getCatSprite()->getFrameName(), "cat_walk_01@1920.png");
    EXPECT_EQ(cat->getCatSprite()->getAnchorPoint(), (engine::Vec2{0.5f, 0.0f}));
    EXPECT_EQ(cat->getCatSprite()->getLocalZOrder(), 5);

    int frames = 0;
    // The limit of 7 s makes a cat that never arrives fail the check below instead of hanging the
    // test.
    while (!cat->getIsArrived() && frames < framesIn(7.0f)) {
        runner().step(1);
        ++frames;
        if (!cat->getIsArrived()) {
            // The idle time must not run during the walk, or the first wash would come too early.
            EXPECT_EQ(cat->getSitTimer(), 0.0f);
        }
    }
    ASSERT_TRUE(cat->getIsArrived());
    EXPECT_NEAR(frames, 361, 2);
    EXPECT_NEAR(cat->getCurrPos().x, 1250.0f * scale, 1e-3f);
    EXPECT_NEAR(cat->getCurrPos().y, 320.0f * scale, 1e-3f);
    EXPECT_EQ(cat->getCatSprite()->getPosition(), cat->getCurrPos());
    EXPECT_EQ(cat->getCatState(), CCat::kStateSeated);
    EXPECT_EQ(cat->getCatSprite()->getFrameName(), "cat_sit_01@1920.png");
}

INSTANTIATE_TEST_SUITE_P(WindowWidths, CatWalk, ::testing::Values(1920.0f, 1280.0f),
                         [](const auto& info) { return "Width" + std::to_string(int(info.param)); });

class CatSeated : public GameTest {
protected:
    // Frames from now until the cat starts `action`.
    int framesUntilSitAction(int action) {
        // Returns 0 at once if the action is already running, so the caller has to ask for a
        // different action each time.
        const CCat* cat = theCat();
        int frames = 0;
        while (cat->getSitAction() != action && frames < framesIn(30.0f)) {
            runner().step(1);
            ++frames;
        }
        // A run into the 30 s limit is reported here. ASSERT_EQ cannot be used, as it needs a
        // function that returns void.
        EXPECT_EQ(cat->getSitAction(), action);
        return frames;
    }
};

// After the sit-down: 5 s idle, wash (1.1 s), 5 s idle, turn towards (0.3 s), 5 s idle,
// turn back (0.3 s), and the same again without end.
TEST_F(CatSeated, WashesAndTurnsItsHeadAfterFiveIdleSecondsEach) {
    startPlay(withBest(kCatEvent));
    const CCat* cat = theCat();
    ASSERT_TRUE(runUntil([&] { return cat->getIsArrived(); }, 7.0f));

    // The sit-down takes 0.8 s before the first idle time, 5.8 s or 348 frames in all.
    EXPECT_NEAR(framesUntilSitAction(CCat::kSitWash), framesIn(0.8f + 5.0f), 3);
    EXPECT_EQ(cat->getCatSprite()->getFrameName(), "cat_wash_01@1920.png");
    EXPECT_NEAR(framesUntilSitAction(CCat::kSitTurnTowards), framesIn(1.1f + 5.0f), 3);
    EXPECT_EQ(cat->getCatSprite()->getFrameName(), "cat_sit_08@1920.png");
    EXPECT_NEAR(framesUntilSitAction(CCat::kSitTurnBack), framesIn(0.3f + 5.0f), 3);
    EXPECT_EQ(cat->getCatSprite()->getFrameName(), "cat_sit_10@1920.png");
    EXPECT_EQ(cat->getSitTimer(), 0.0f);
    // 0.4 s covers the turn of 0.3 s and 0.1 s of the next idle time, which is why the last wait
    // is 5.0 - 0.1 s.
    runner().runSeconds(0.4f);
    EXPECT_EQ(cat->getCatSprite()->getFrameName(), "cat_sit_08@1920.png") << "turned back";
    // The cycle repeats: the next wash 5 idle seconds after the turn back.
    EXPECT_NEAR(framesUntilSitAction(CCat::kSitWash), framesIn(5.0f - 0.1f), 3);
}

TEST_F(CatSeated, RemovingTheCatTakesItsSpriteAway) {
    startPlay(withBest(kCatEvent));
    ASSERT_EQ(scenery_test::countSceneSpritesStartingWith("cat_"), 1);
    CatMgr::getInstance()->removeCat();
    EXPECT_EQ(theCat(), nullptr);
    EXPECT_EQ(scenery_test::countSceneSpritesStartingWith("cat_"), 0);
    // Removing a cat that is already gone must do no harm, and neither must the next frame.
    CatMgr::getInstance()->removeCat();
    runner().step(1);
    EXPECT_EQ(theCat(), nullptr);
}

}  // namespace
