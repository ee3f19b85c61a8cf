/*
 * Checks how touches, the back key and returns from the background move the game between play and
 * its menus. Most of the tests start play, open a menu through the MenuTest helpers, send one
 * request and step a frame so that the game can react. They then compare three views of the state
 * that must agree: the director's pause flag, the menu pointers held by UIButtonPause and the
 * nodes in the scene. A menu that closes must also reopen the touch gates that were shut when it
 * opened.
 */
#include <gtest/gtest.h>

#include "Layers/LayerPauseMenu.h"
#include "Layers/UIButtonBall.h"
#include "Layers/UIButtonPause.h"
#include "MenuTest.h"
#include "Objects/Shooter/Shooter.h"

namespace {

using engine::Vec2;
using menus_test::MenuTest;

using MenuFlowTest = MenuTest;

// Must stay equal to the number Shooter::getAniState() returns after the ball button has handled a
// touch.
constexpr int kShooterDribble = 3;

// The layer that claims a touch at its start keeps it to the end. The pause button therefore shows
// no press and opens nothing, although the finger is lifted right on it.
TEST_F(MenuFlowTest, TouchBegunOffEveryButtonGoesToTheBallButtonEvenWhenItSlidesOntoOne) {
    startPlay();
    const Vec2 pauseButton = at("btn_pause_01@1920.png");
    down(ballButton());
    move(pauseButton);
    EXPECT_FLOAT_EQ(sprite("btn_pause_01@1920.png")->getScaleX(), xScale()) << "the pause button is not pressed";
    up(pauseButton);
    EXPECT_EQ(findNode("LayerPauseMenu"), nullptr);
    EXPECT_EQ(Shooter::getInstance()->getAniState(), kShooterDribble) << "the ball button had the touch";
}

TEST_F(MenuFlowTest, TouchBegunOffTheStartButtonNeverPressesIt) {
    launch();
    runLogo();
    // Lets the start button finish flying in, so that its position is final and a missing press
    // cannot be put down to a closed gate.
    runner().runSeconds(1.1f);
    const Vec2 start = at("game_start_01@1920.png");
    down(offEveryButton());
    move(start);
    EXPECT_FLOAT_EQ(sprite("game_start_01@1920.png")->getScaleX(), xScale());
    up(start);
    EXPECT_NE(sceneChild("LayerStart"), nullptr);
    EXPECT_EQ(buttonSounds(), 0u);
}

TEST_F(MenuFlowTest, OpenMenuFreezesTheGameWhileTouchesAndTheBackKeyStillArrive) {
    startPlay();
    // Without a puff in mid-animation the frozen-frame comparison below would prove nothing.
    ASSERT_EQ(smokePuffs().size(), 1u) << "the first puff is still playing";
    openPauseMenu();
    EXPECT_TRUE(paused());
    EXPECT_FALSE(UIButtonBall::getInstance()->getIsTouchable());
    // Held as a string of its own, so that it keeps the old name whatever the sprite shows two
    // seconds later.
    const std::string frozenFrame = smokePuffs().at(0)->getFrameName();
    runner().runSeconds(2.0f);
    ASSERT_EQ(smokePuffs().size(), 1u);
    EXPECT_EQ(smokePuffs()[0]->getFrameName(), frozenFrame) << "no action advances while paused";

    tapOn("btn_sound_01@1920.png");
    EXPECT_NE(sprite("btn_sound_02@1920.png"), nullptr) << "touches reach the menu while paused";

    // The first back key swaps the pause menu for the exit menu and keeps the pause; the second
    // closes the exit menu and resumes the game.
    runner().backKey();
    runner().step(1);
    EXPECT_NE(findNode("LayerExitMenu"), nullptr) << "the back key reaches the game while paused";
    EXPECT_TRUE(paused());

    runner().backKey();
    runner().step(1);
    EXPECT_EQ(findNode("LayerExitMenu"), nullptr);
    EXPECT_FALSE(paused());
    runner().runSeconds(1.0f);
    EXPECT_TRUE(smokePuffs().empty()) << "the puff plays on once the game resumes";
}

class BackKeyOverPauseMenuTest : public MenuTest, public testing::WithParamInterface<bool> {};

// The parameter chooses the starting stack: true puts the reset menu over the pause menu, false
// leaves the pause menu alone. Both must end with just the exit menu.
TEST_P(BackKeyOverPauseMenuTest, ReplacesItByTheExitMenu) {
    startPlay();
    if (GetParam()) {
        openResetMenu();
    } else {
        openPauseMenu();
    }
    runner().backKey();
    runner().step(1);
    UIButtonPause* pauseButton = UIButtonPause::getInstance();
    // Pointer and node are checked separately: a menu removed from the scene while its pointer
    // stayed set would pass the node check alone.
    EXPECT_EQ(pauseButton->getPauseMenuInstance(), nullptr);
    EXPECT_EQ(findNode("LayerPauseMenu"), nullptr);
    EXPECT_EQ(findNode("LayerResetMenu"), nullptr);
    EXPECT_NE(pauseButton->getExitMenuInstance(), nullptr);
    EXPECT_NE(findNode("LayerExitMenu"), nullptr);
    EXPECT_TRUE(paused()) << "the game stays paused throughout";
}

INSTANTIATE_TEST_SUITE_P(MenusOpen, BackKeyOverPauseMenuTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("WithResetMenu") : std::string("PauseMenuOnly");
                         });

TEST_F(MenuFlowTest, ReturnFromTheBackgroundReplacesTheExitMenuByThePauseMenu) {
    startPlay();
    openExitMenu();
    runner().background();
    runner().foreground();
    runner().step(1);
    UIButtonPause* pauseButton = UIButtonPause::getInstance();
    EXPECT_EQ(pauseButton->getExitMenuInstance(), nullptr);
    EXPECT_EQ(findNode("LayerExitMenu"), nullptr);
    EXPECT_NE(pauseButton->getPauseMenuInstance(), nullptr);
    EXPECT_NE(findNode("LayerPauseMenu"), nullptr);
    EXPECT_TRUE(paused());
}

TEST_F(MenuFlowTest, ReturnFromTheBackgroundWithThePauseMenuOpenAddsNoSecondOne) {
    startPlay();
    openPauseMenu();
    LayerPauseMenu* menu = UIButtonPause::getInstance()->getPauseMenuInstance();
    runner().background();
    runner().foreground();
    runner().step(1);
    // The same pointer shows that the menu was not replaced; the count below would also catch an
    // extra layer that the pointer does not record.
    EXPECT_EQ(UIButtonPause::getInstance()->getPauseMenuInstance(), menu);
    int menus = 0;
    for (engine::Node* child : findNode("UIButtonPause")->getChildren()) {
        menus += child->getName() == "LayerPauseMenu" ? 1 : 0;
    }
    EXPECT_EQ(menus, 1);
}

// Before the pause button layer exists (the first 0.8 s of play) neither request may leave
// the game paused behind a menu that is in no scene.
enum class EarlyRequest { BackKey, ReturnFromBackground };

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of EarlyRequest.
void PrintTo(EarlyRequest request, std::ostream* out) {
    *out << (request == EarlyRequest::BackKey ? "back key" : "return from the background");
}

class EarlyMenuRequestTest : public MenuTest, public testing::WithParamInterface<EarlyRequest> {};

TEST_P(EarlyMenuRequestTest, OpensNothingAndTheGameGoesOn) {
    launch();
    runLogo();
    runner().runSeconds(1.1f);
    tapOn("game_start_01@1920.png");
    // Guards the premise: the tap takes just two frames, far less than the 0.8 s after which the
    // layer appears.
    ASSERT_EQ(sceneChild("UIButtonPause"), nullptr);
    if (GetParam() == EarlyRequest::BackKey) {
        runner().backKey();
    } else {
        runner().background();
        runner().foreground();
    }
    runner().step(1);
    EXPECT_FALSE(paused());
    EXPECT_EQ(UIButtonPause::getInstance()->getPauseMenuInstance(), nullptr);
    EXPECT_EQ(UIButtonPause::getInstance()->getExitMenuInstance(), nullptr);
    // One second covers the 0.8 s delay, and reaching the layer at all shows that the game was not
    // left paused.
    ASSERT_TRUE(runUntil([] { return sceneChild("UIButtonPause") != nullptr; }, 1.0f))
        << "play goes on to its interface layers";
    runner().backKey();
    runner().step(1);
    EXPECT_NE(findNode("LayerExitMenu"), nullptr) << "once the layer exists the back key works";
}

INSTANTIATE_TEST_SUITE_P(FirstMomentsOfPlay, EarlyMenuRequestTest,
                         testing::Values(EarlyRequest::BackKey, EarlyRequest::ReturnFromBackground),
                         [](const testing::TestParamInfo<EarlyRequest>& info) {
                             return info.param == EarlyRequest::BackKey ? std::string("BackKey")
                                                                        : std::string("ReturnFromBackground");
                         });

// The back key differs here from a return from the background, which does open the pause menu
// during game over.
TEST_F(MenuFlowTest, BackKeyDuringGameOverOpensNothing) {
    startPlay();
    loseAllLives();
    waitForRetryButton();
    runner().backKey();
    runner().step(1);
    EXPECT_EQ(findNode("LayerExitMenu"), nullptr);
    EXPECT_FALSE(paused());
}

TEST_F(MenuFlowTest, ClosingAMenuOpensBothGatesAgain) {
    startPlay();
    openPauseMenu();
    EXPECT_FALSE(UIButtonBall::getInstance()->getIsTouchable());
    tapOn("btn_play_01@1920.png");
    EXPECT_FALSE(paused());
    EXPECT_TRUE(UIButtonBall::getInstance()->getIsTouchable());
    // This gate is tested by its effect: openPauseMenu() fails if the tap opens no menu.
    openPauseMenu();  // the pause button accepts a tap again
}

}  // namespace
