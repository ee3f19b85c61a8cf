/*
 * Follows the start screen from its entry animation to the moment play begins. The tests launch
 * the game, run the logo and then step the clock, looking up sprites by frame name and layers by
 * name. Most wait 1.1 s before they touch the start button, because it is still flying up during
 * the first second. After the tap they check the sounds, the released sprite sheet, the delayed
 * arrival of the interface and the smoke puff that covers it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Layers/MainGameScene.h"
#include "Managers/EventMgr.h"
#include "MenuTest.h"

namespace {

using menus_test::MenuTest;

using StartLayerTest = MenuTest;

constexpr const char* kStartSheet = "res/ui/start/start_aliases.plist";

// Turns design pixels into window pixels with the horizontal scale, which is used for heights as
// well.
float s(float design) { return design * MenuTest::xScale(); }

TEST_F(StartLayerTest, TitleDropsInThenBobsWhileTheStartButtonFliesUp) {
    launch();
    runLogo();
    const engine::Size window = engine::Director::instance().getWinSize();
    engine::Sprite* title = sprite("game_title_en@1920.png");
    engine::Sprite* button = sprite("game_start_01@1920.png");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_GT(title->getPositionY(), window.height) << "starts above the top edge";
    EXPECT_LT(button->getPositionY(), 0.0f) << "starts below the bottom edge";

    // One frame more than the one second of the entry, so that rounding in the summed frame times
    // cannot leave the moves unfinished.
    runner().runSeconds(1.0f + 1.0f / 60);
    EXPECT_NEAR(title->getPositionY(), window.height - s(250), 1.0f);
    EXPECT_NEAR(button->getPositionX(), window.width / 2, 0.01f);
    EXPECT_NEAR(button->getPositionY(), s(280), 1.0f);

    // The limits start far outside the window, so the first frame replaces both. The 150 frames
    // are 2.5 s, long enough for the title to reach both ends of its bob, 10 design pixels above
    // and below its rest at 250 from the top.
    float highest = -1e9f;
    float lowest = 1e9f;
    for (int frame = 0; frame < 150; ++frame) {
        runner().step(1);
        highest = std::max(highest, title->getPositionY());
        lowest = std::min(lowest, title->getPositionY());
        EXPECT_FLOAT_EQ(title->getPositionX(), window.width / 2);
    }
    EXPECT_NEAR(highest, window.height - s(240), 0.5f);
    EXPECT_NEAR(lowest, window.height - s(260), 0.5f);
}

struct LanguageCase {
    const char* language;
    const char* titleFrame;
};

// GoogleTest finds this overload by argument lookup and prints the language for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.language; }

class StartTitleLanguageTest : public MenuTest, public testing::WithParamInterface<LanguageCase> {};

TEST_P(StartTitleLanguageTest, TitleFollowsTheDeviceLanguage) {
    launch(menus_test::withLanguage(GetParam().language));
    runLogo();
    EXPECT_NE(sprite(GetParam().titleFrame), nullptr);
}

// Korean has its own title. Japanese stands for a language without one and must get the English
// picture.
INSTANTIATE_TEST_SUITE_P(Languages, StartTitleLanguageTest,
                         testing::Values(LanguageCase{"ko", "game_title_kr@1920.png"},
                                         LanguageCase{"en", "game_title_en@1920.png"},
                                         LanguageCase{"ja", "game_title_en@1920.png"}),
                         [](const testing::TestParamInfo<LanguageCase>& info) {
                             // The language code becomes the end of the test name, where
                             // GoogleTest allows only letters, digits and underscores.
                             return std::string(info.param.language);
                         });

TEST_F(StartLayerTest, StartButtonTouchCircleLiesLeftOfThePicture) {
    launch();
    runLogo();
    runner().runSeconds(1.1f);
    const engine::Vec2 button = at("game_start_01@1920.png");
    // The miss has to come first, since a hit removes the start layer and leaves nothing to tap.
    // Equal distances on both sides prove that the circle is off centre: one centred on the
    // picture would give the same answer twice.
    tapAt(button + engine::Vec2{s(245), 0.0f});
    EXPECT_NE(sceneChild("LayerStart"), nullptr) << "245 design pixels to the right misses";
    tapAt(button - engine::Vec2{s(245), 0.0f});
    EXPECT_EQ(sceneChild("LayerStart"), nullptr) << "245 design pixels to the left hits";
}

TEST_F(StartLayerTest, StartPlaysBothSoundsAndDropsTheStartSheet) {
    launch();
    runLogo();
    runner().runSeconds(1.1f);
    // Seeing the sheet loaded before the tap gives the later check its meaning; otherwise a sheet
    // that was never loaded would pass too.
    EXPECT_TRUE(engine::SpriteFrameCache::instance().isSheetLoaded(kStartSheet));
    tapOn("game_start_01@1920.png");
    EXPECT_EQ(sceneChild("LayerStart"), nullptr);
    EXPECT_EQ(sounds("sfx_buttontouch.mp3"), 1u);
    EXPECT_EQ(sounds("sfx_pensketch.mp3"), 1u);
    EXPECT_FALSE(MainGameScene::getInstance()->getIsStartLayerOn());
    EXPECT_FALSE(engine::SpriteFrameCache::instance().isSheetLoaded(kStartSheet));
}

// The interface layers and the scenery of a stored best score of 40 (two events) appear
// together behind the smoke, in the first frame whose summed time reaches 0.8 s.
TEST_F(StartLayerTest, InterfaceAndSceneryAppearEightTenthsOfASecondAfterTheStart) {
    launch(menus_test::withStore(menus_test::intEntry("bestscore", 40)));
    runLogo();
    runner().runSeconds(1.1f);
    tapOn("game_start_01@1920.png");  // its frame is the first of the count
    // With the frame of the tap this makes 46 frames, or 0.767 s, still short of 0.8 s.
    runner().step(45);
    EXPECT_EQ(sceneChild("LayerLife"), nullptr);
    EXPECT_EQ(sceneChild("UIButtonBall"), nullptr);
    EXPECT_EQ(sceneChild("UIButtonPause"), nullptr);
    EXPECT_TRUE(EventMgr::getInstance()->getEventList().empty());
    // Four more make 50 frames, or 0.833 s, so the layers must have come within these four.
    runner().step(4);
    for (const char* layer : {"LayerLife", "UIButtonBall", "UIButtonPause"}) {
        ASSERT_NE(sceneChild(layer), nullptr) << layer;
        EXPECT_EQ(sceneChild(layer)->getLocalZOrder(), 1) << layer;
    }
    EXPECT_EQ(EventMgr::getInstance()->getEventList().size(), 2u);
}

TEST_F(StartLayerTest, PuffPlaysAboveEveryLayerAndGoesWhenItsAnimationEnds) {
    launch();
    runLogo();
    runner().runSeconds(1.1f);
    tapOn("game_start_01@1920.png");
    ASSERT_EQ(smokePuffs().size(), 1u);
    engine::Sprite* puff = smokePuffs()[0];
    // The interface layers have order 1, so 2 puts the puff in front of them while they appear.
    EXPECT_EQ(puff->getLocalZOrder(), 2);
    EXPECT_FLOAT_EQ(puff->getScaleX(), xScale() * 2.2f);
    // The last picture shows at 1.45 s and the puff is gone at 1.55 s, which brackets the end of
    // the animation at about 1.5 s.
    runner().runSeconds(1.45f);
    ASSERT_EQ(smokePuffs().size(), 1u);
    EXPECT_EQ(smokePuffs()[0]->getFrameName(), "smoke_15@1920.png");
    runner().runSeconds(0.1f);
    EXPECT_TRUE(smokePuffs().empty());
}

}  // namespace
