/*
 * Follows the logo from launch to the game scene: when the switch comes, that it comes once, and
 * that the logo's frames then leave the sprite frame cache. A parameterised case checks the layout
 * for several window shapes. It reads the opacities right after launch(), which has run one frame,
 * and only then lets the fade-in finish, so the order of its steps matters.
 */
#include <gtest/gtest.h>

#include "GameTest.h"
#include "Managers/DataMgr.h"

namespace {

using game_test::GameOptions;
using game_test::GameTest;

using LogoSceneTest = GameTest;

TEST_F(LogoSceneTest, GameSceneReplacesTheLogoOnceFourSecondsAfterLaunch) {
    launch();
    ASSERT_NE(sceneChild("LogoScene"), nullptr);
    // The limit of 5 s lies beyond the expected 4 s, so a slightly late switch still reaches the
    // frame bounds below, which then show the actual frame.
    ASSERT_TRUE(runUntil([] { return sceneChild("MainGameScene") != nullptr; }, 5.0f));
    // Read right after runUntil() stops, before another frame can raise the count.
    const unsigned long switchFrame = engine::Director::instance().getFrameCount();
    // 4 s of 1/60 s frames; the switch lands at the start of the frame after the fade-out.
    EXPECT_GE(switchFrame, 240u);
    EXPECT_LE(switchFrame, 243u);
    EXPECT_EQ(sceneChild("LogoScene"), nullptr);

    // Three more seconds give a second switch time to show up; both counts cover the whole trace
    // since launch.
    runner().runSeconds(3.0f);
    EXPECT_EQ(countTraceWith({"\"ev\":\"director\"", "\"op\":\"replaceScene\""}), 1u);
    EXPECT_EQ(countTraceWith({"\"ev\":\"director\"", "\"op\":\"runScene\""}), 1u);
}

TEST_F(LogoSceneTest, LogoFramesLeaveTheCacheAfterTheSwitch) {
    launch();
    engine::SpriteFrameCache* cache = DataMgr::getInstance()->getFrameCache();
    ASSERT_NE(cache, nullptr);
    // Shows that the name is in the cache at first. Otherwise the null check after the switch
    // would also pass for a picture that was not loaded at all.
    EXPECT_NE(cache->getSpriteFrameByName("logo_bg_01@1920.png"), nullptr);
    runLogo();
    runner().step(2);  // the released logo scene is destroyed with the frame's pool
    EXPECT_EQ(cache->getSpriteFrameByName("logo_bg_01@1920.png"), nullptr);
    EXPECT_EQ(cache->getSpriteFrameByName("logo_name_01@1920.png"), nullptr);
    EXPECT_EQ(cache->getSpriteFrameByName("logo_tazel_img_01@1920.png"), nullptr);
    EXPECT_FALSE(cache->isSheetLoaded("res/ui/logo/logo_aliases.plist"));
}

// The game lays out on its frame: the window itself when its shape lies within 5:4 to
// 16:9, else the largest frame of the nearest shape, centred in the window.
struct LogoCase {
    engine::Size window;
    engine::Size frame;
};

// WithParamInterface adds GetParam() to a fixture that already derives from ::testing::Test;
// TestWithParam would bring in that base a second time.
class LogoLayoutTest : public GameTest, public ::testing::WithParamInterface<LogoCase> {};

TEST_P(LogoLayoutTest, BackgroundCoversTheFrameAndPicturesFadeInOverOneSecond) {
    // This is the size of the frame, not of the window: 1000 x 800 for the window of 1000 x 1600.
    // The layout checks below are measured in it.
    const engine::Size window = GetParam().frame;
    GameOptions options;
    options.windowSize = GetParam().window;
    launch(options);
    ASSERT_EQ(engine::Director::instance().getWinSize(), window);
    // The frame's centre is the window's.
    const engine::FrameTransform& shown = engine::Director::instance().getFrameTransform();
    // In the window of 1000 x 1600 the frame's centre (500, 400) has to show at (500, 800), which
    // means 400 units of margin below the frame.
    EXPECT_EQ(shown.toWindow({window.width / 2, window.height / 2}),
              (engine::Vec2{GetParam().window.width / 2, GetParam().window.height / 2}));
    engine::Node* logo = sceneChild("LogoScene");
    ASSERT_NE(logo, nullptr);
    // Fatal, because the next lines index children 0 to 2.
    ASSERT_EQ(logo->getChildren().size(), 3u);
    auto* background = dynamic_cast<engine::Sprite*>(logo->getChildren()[0]);
    auto* name = dynamic_cast<engine::Sprite*>(logo->getChildren()[1]);
    auto* picture = dynamic_cast<engine::Sprite*>(logo->getChildren()[2]);
    ASSERT_TRUE(background && name && picture);
    EXPECT_EQ(background->getFrameName(), "logo_bg_01@1920.png");
    // Each axis has its own factor, 9.6 and 5.4 at 1920 x 1080, so the background fills the frame
    // without keeping its proportions.
    EXPECT_FLOAT_EQ(background->getScaleX(), window.width / 200.0f);
    EXPECT_FLOAT_EQ(background->getScaleY(), window.height / 200.0f);
    EXPECT_EQ(background->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(background->getAnchorPoint(), engine::Vec2(0, 0));

    // The two pictures share one factor taken from the width. At 1280 it is 0.667, and the offsets
    // 20, 115 and 8 shrink to about 13.3, 76.7 and 5.3.
    const float factor = window.width / 1920.0f;
    EXPECT_EQ(name->getFrameName(), "logo_name_01@1920.png");
    EXPECT_FLOAT_EQ(name->getPositionX(), window.width / 2 - 20 * factor);
    EXPECT_FLOAT_EQ(name->getPositionY(), window.height / 2);
    EXPECT_EQ(picture->getFrameName(), "logo_tazel_img_01@1920.png");
    EXPECT_FLOAT_EQ(picture->getPositionX(), window.width / 2 + 115 * factor);
    EXPECT_FLOAT_EQ(picture->getPositionY(), window.height / 2 + 8 * factor);
    EXPECT_FLOAT_EQ(picture->getScaleX(), factor);
    // One frame into the 1 s fade-in from 0.
    EXPECT_LE(name->getOpacity(), 255 / 60 + 1);
    // The division is in integers, 255 / 60 = 4, so an opacity of up to 5 passes.
    EXPECT_LE(picture->getOpacity(), 255 / 60 + 1);

    // 1.5 s is past the fade-in but well short of the 4 s switch, so the scene still stands and
    // the sprite pointers taken above stay valid.
    runner().runSeconds(1.5f);
    EXPECT_EQ(name->getOpacity(), 255);
    EXPECT_EQ(picture->getOpacity(), 255);
}

INSTANTIATE_TEST_SUITE_P(Windows, LogoLayoutTest,
                         ::testing::Values(LogoCase{{1920, 1080}, {1920, 1080}}, LogoCase{{1280, 800}, {1280, 800}},
                                           LogoCase{{1000, 1600}, {1000, 800}}),
                         [](const auto& info) { return GameTest::windowName(info.param.window); });

}  // namespace
