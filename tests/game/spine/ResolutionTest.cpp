/*
 * Checks that the layout scales by one factor, the window's width divided by 1920, first in
 * ResolutionMgr alone and then in the court of a running game. The manager's cases start no game:
 * those that read a size just set the director's window size beforehand. The court cases launch
 * with a window size, run the logo and read scale and position from the two sprites.
 */
#include <gtest/gtest.h>

#include "GameTest.h"
#include "Managers/ResolutionMgr.h"

namespace {

struct ResolutionCase {
    engine::Size window;
    // Width / 1920, for example 1280 / 1920 = 0.6666667, which turns 250 into 166.66667.
    float xScale;
    float size250;
};

// No game is launched here, so plain TestWithParam is enough and GameTest's temporary folder is
// not needed.
class ResolutionTest : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(ResolutionTest, OneFactorFromTheWindowWidth) {
    const ResolutionCase& c = GetParam();
    engine::Director::instance().setWinSize(c.window);
    ResolutionMgr* resolution = ResolutionMgr::getInstance();
    EXPECT_FLOAT_EQ(resolution->getXScaleForMultiDevice(), c.xScale);
    EXPECT_FLOAT_EQ(resolution->getSizeForMultiDevice(250.0f), c.size250);
    // Zero stays exactly zero, and the next line shows that the sign is kept: at a width of 1280,
    // -250 becomes -166.67.
    EXPECT_EQ(resolution->getSizeForMultiDevice(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(resolution->getSizeForMultiDevice(-250.0f), -c.size250);
}

INSTANTIATE_TEST_SUITE_P(Windows, ResolutionTest,
                         ::testing::Values(ResolutionCase{{1920, 1080}, 1.0f, 250.0f},
                                           ResolutionCase{{1280, 800}, 0.6666667f, 166.66667f},
                                           // The height plays no part.
                                           ResolutionCase{{1280, 2000}, 0.6666667f, 166.66667f}),
                         [](const auto& info) { return game_test::GameTest::windowName(info.param.window); });

TEST(ResolutionMgr, ReadsTheWindowAnewOnEveryCall) {
    engine::Director::instance().setWinSize({1920, 1080});
    EXPECT_FLOAT_EQ(ResolutionMgr::getInstance()->getSizeForMultiDevice(555.0f), 555.0f);
    // 555 x 1280 / 1920 = 370. A factor remembered from the first call would give 555 again.
    engine::Director::instance().setWinSize({1280, 720});
    EXPECT_FLOAT_EQ(ResolutionMgr::getInstance()->getSizeForMultiDevice(555.0f), 370.0f);
}

TEST(ResolutionMgr, FirstGetInstanceCreatesLaterOnesReturnTheSame) {
    // If the whole binary runs in one process, an earlier case has already created the instance.
    // The checks hold either way, as they ask only for a non-null pointer that stays the same.
    ResolutionMgr* first = ResolutionMgr::getInstance();
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(ResolutionMgr::getInstance(), first);
}

// The court's two pictures follow the same factor: the white ground covers the window
// exactly, the goal sits 555 design pixels up.
struct CourtCase {
    engine::Size window;
    // The two ground factors are independent: 1920 / 9.6 and 1080 / 5.4 both give 200, as do 1280
    // / 6.4 and 800 / 4.
    float groundScaleX;
    float groundScaleY;
    // 555 x width / 1920, so 370 at a width of 1280. The height does not enter, although this is a
    // vertical position.
    float goalY;
};

class CourtTest : public game_test::GameTest, public ::testing::WithParamInterface<CourtCase> {};

TEST_P(CourtTest, GroundCoversTheWindowAndGoalSitsAtDesignHeight) {
    const CourtCase& c = GetParam();
    game_test::GameOptions options;
    options.windowSize = c.window;
    launch(options);
    runLogo();
    engine::Node* mainLayer = sceneChild("MainGameScene");
    ASSERT_NE(mainLayer, nullptr);

    // Found by file name, so the case does not depend on the order of the layer's children. A
    // sprite that is not found stays null and stops the case at the fatal checks below.
    const engine::Sprite* ground = nullptr;
    const engine::Sprite* goal = nullptr;
    for (engine::Node* child : mainLayer->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->getFileName() == "res/background/court/bsk_white@1920.png") ground = sprite;
        if (sprite && sprite->getFileName() == "res/background/goals/bsk_goals@1920.png") goal = sprite;
    }
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(ground->getLocalZOrder(), 0);
    EXPECT_EQ(ground->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(ground->getPosition(), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(ground->getScaleX(), c.groundScaleX);
    EXPECT_FLOAT_EQ(ground->getScaleY(), c.groundScaleY);
    EXPECT_EQ(goal->getLocalZOrder(), 5);
    EXPECT_EQ(goal->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(goal->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(goal->getPositionY(), c.goalY);
    EXPECT_FLOAT_EQ(goal->getScaleX(), c.window.width / 1920.0f);
}

INSTANTIATE_TEST_SUITE_P(Windows, CourtTest,
                         ::testing::Values(CourtCase{{1920, 1080}, 9.6f, 5.4f, 555.0f},
                                           CourtCase{{1280, 800}, 6.4f, 4.0f, 370.0f}),
                         [](const auto& info) { return game_test::GameTest::windowName(info.param.window); });

}  // namespace
