/*
 * Takes a headless game through launch and through trips to the background and back, and reads the
 * results from the trace, the director and the node tree. Each case launches once, with launch()
 * for the logo stage or startPlay() for running play. Cases that care about what a return brings
 * run a frame after foreground() before they look. Where earlier lines would blur the answer,
 * traceSize() is taken first and traceSince() reads from there.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "GameTest.h"
#include "Layers/UIButtonPause.h"

namespace {

using game_test::GameOptions;
using game_test::GameTest;

using GameApplicationTest = GameTest;

// True when lines holding each pair of fragments appear in this order.
bool appearInOrder(const std::vector<std::string>& lines,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> expected,
                   std::string& missing) {
    // The search moves forward only, so a pair listed twice needs two separate lines: the second
    // reportLeaderboardRank below cannot be met by the line that met the first. Other lines in
    // between are skipped, and an empty `expected` gives true.
    auto line = lines.begin();
    for (const auto& [first, second] : expected) {
        line = std::find_if(line, lines.end(), [&](const std::string& l) {
            return l.find(first) != std::string::npos && l.find(second) != std::string::npos;
        });
        if (line == lines.end()) {
            // The pair is either absent or stands only before the previous match; the text names
            // the pair without telling which.
            missing = std::string(first) + " " + std::string(second);
            return false;
        }
        ++line;
    }
    return true;
}

TEST_F(GameApplicationTest, LaunchSetsTheFrameIntervalRunsTheLogoAndPreloadsAnAdvertisement) {
    launch();
    // The comparison is exact. The number is 1/60 rounded to float and then widened to double, so
    // 1.0 / 60 computed in double would not equal it.
    EXPECT_EQ(engine::Director::instance().getAnimationInterval(), 0.01666666753590107);
    EXPECT_FALSE(engine::Director::instance().isDisplayStats());
    EXPECT_NE(sceneChild("LogoScene"), nullptr);
    EXPECT_EQ(countTraceWith({"\"ev\":\"host\"", "preLoadADInterstitial"}), 1u);
    EXPECT_EQ(countTraceWith({"createApplication"}), 1u);
    const engine::ContextAttributes attributes = engine::View::getContextAttributes();
    EXPECT_EQ(attributes.depth, 24);
    EXPECT_EQ(attributes.stencil, 8);
}

TEST_F(GameApplicationTest, BackgroundAndForegroundRunInOrder) {
    startPlay();
    const std::size_t before = traceSize();
    runner().background();
    runner().foreground();
    // The frame runs before the trace is read, so lines written in the first frame after the
    // return count as well.
    runner().step(1);
    const std::vector<std::string> lines = traceSince(before);
    std::string missing;
    EXPECT_TRUE(appearInOrder(lines,
                              {{"\"ev\":\"director\"", "\"op\":\"stopAnimation\""},
                               {"\"ev\":\"log\"", "GameApplication::applicationDidEnterBackground"},
                               {"\"ev\":\"music\"", "\"op\":\"pause\""},
                               {"\"ev\":\"host\"", "reportLeaderboardRank"},
                               {"\"ev\":\"director\"", "\"op\":\"startAnimation\""},
                               {"\"ev\":\"log\"", "GameApplication::applicationWillEnterForeground"},
                               {"\"ev\":\"music\"", "\"op\":\"resume\""},
                               {"\"ev\":\"host\"", "reportLeaderboardRank"},
                               {"\"ev\":\"director\"", "\"op\":\"pause\""}},
                              missing))
        << "missing or out of order: " << missing;
    EXPECT_NE(UIButtonPause::getInstance()->getPauseMenuInstance(), nullptr) << "the pause menu opens on return";
}

TEST_F(GameApplicationTest, MusicSwitchedOffStaysPausedOnReturn) {
    GameOptions options;
    // The setting must be in the store file before the game starts, so it travels in the options
    // that startPlay() hands to launch().
    options.storeEntries = R"(<entry key="b_BgSound" type="bool" value="false"/>)";
    startPlay(options);
    runner().background();
    runner().foreground();
    runner().step(1);
    EXPECT_EQ(countTraceWith({"\"ev\":\"music\"", "\"op\":\"resume\""}), 0u);
}

TEST_F(GameApplicationTest, ReturningDuringTheLogoOrTheStartLayerOpensNoMenu) {
    launch();
    runner().background();
    runner().foreground();
    runLogo();
    runner().background();
    runner().foreground();
    runner().step(1);
    EXPECT_EQ(findNode("LayerPauseMenu"), nullptr);
    EXPECT_FALSE(engine::Director::instance().isPaused());
    // Two trips with two handlers each make 2 x 2 = 4 lines. The count covers the whole trace, so
    // a report at any other moment would break it too.
    EXPECT_EQ(countTraceWith({"\"ev\":\"host\"", "reportLeaderboardRank"}), 4u) << "each handler reports";
}

TEST_F(GameApplicationTest, BackgroundTimeDoesNotCountForTheLogo) {
    launch();
    // 2 of the logo's 4 seconds pass here. If the 5 seconds in the background counted too, the sum
    // of 7 would lie past the logo's end and the scene would be gone at the check.
    runner().runSeconds(2.0f);
    runner().background();
    runner().runSeconds(5.0f);  // the frame loop is stopped: nothing advances
    EXPECT_NE(sceneChild("LogoScene"), nullptr);
    runner().foreground();
    runLogo();
}

TEST_F(GameApplicationTest, ReturningWhileAnAdvertisementShowsReportsButOpensNoMenu) {
    startPlay();
    UIButtonPause::getInstance()->setADCanBeShown(true);
    // The assertion after this frame is fatal, because without an advertisement showing the rest
    // of the case would test an ordinary return.
    runner().step(1);
    ASSERT_TRUE(UIButtonPause::getInstance()->getIsAdShowing());
    const std::size_t before = traceSize();
    runner().background();
    runner().foreground();
    runner().step(1);
    std::size_t reports = 0;
    for (const std::string& line : traceSince(before)) {
        reports += line.find("reportLeaderboardRank") != std::string::npos;
    }
    EXPECT_EQ(reports, 2u);
    EXPECT_EQ(UIButtonPause::getInstance()->getPauseMenuInstance(), nullptr);
}

TEST_F(GameApplicationTest, ReturningWithThePauseMenuOpenOpensNoSecond) {
    startPlay();
    runner().background();
    runner().foreground();
    runner().step(1);
    runner().background();
    runner().foreground();
    runner().step(1);
    std::size_t menus = 0;
    // findNode() stops at its first match and would hide a second menu, so the pause button's
    // children are counted by name.
    for (engine::Node* child : UIButtonPause::getInstance()->getChildren()) {
        menus += child->getName() == "LayerPauseMenu";
    }
    EXPECT_EQ(menus, 1u);
}

}  // namespace
