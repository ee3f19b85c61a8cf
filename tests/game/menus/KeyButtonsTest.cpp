// Keys and gamepads press the button a player would touch: the window holds a touch where
// the game says (the engine's key button places); here each press goes to that place.
#include <gtest/gtest.h>

#include <optional>

#include "Layers/LayerLife.h"
#include "Layers/UIButtonBall.h"
#include "MenuTest.h"

namespace {

using menus_test::MenuTest;
using KeyButton = engine::EventDispatcher::KeyButton;

class KeyButtonsTest : public MenuTest {
protected:
    static std::optional<engine::Vec2> place(KeyButton button) {
        return engine::Director::instance().getEventDispatcher().keyButtonPlace(button);
    }
    // A press of the key, where it presses.
    void pressKey(KeyButton button) {
        const std::optional<engine::Vec2> at = place(button);
        ASSERT_TRUE(at) << "the key presses nothing";
        tapAt(*at);
    }
};

TEST_F(KeyButtonsTest, TheMainKeyStartsThrowsResumesStaysAndRetries) {
    launch();
    EXPECT_FALSE(place(KeyButton::Main)) << "nothing to press on the logo";
    runLogo();
    tapStartAndWaitForPlay();
    runner().runSeconds(0.2f);
    EXPECT_EQ(place(KeyButton::Main), UIButtonBall::getInstance()->getUIBallPos()) << "in play: the ball button";

    pressKey(KeyButton::Pause);
    EXPECT_NE(findNode("LayerPauseMenu"), nullptr) << "the pause key pauses";
    pressKey(KeyButton::Pause);
    EXPECT_EQ(findNode("LayerPauseMenu"), nullptr) << "and resumes";
    openPauseMenu();
    pressKey(KeyButton::Main);
    EXPECT_EQ(findNode("LayerPauseMenu"), nullptr) << "the main key resumes";
    EXPECT_FALSE(paused());

    openExitMenu();
    pressKey(KeyButton::Main);
    EXPECT_EQ(findNode("LayerExitMenu"), nullptr) << "the main key answers no";
    EXPECT_FALSE(paused());

    loseAllLives();
    waitForRetryButton();
    pressKey(KeyButton::Main);
    EXPECT_EQ(sceneChild("LayerGameOver"), nullptr) << "the main key retries";
    EXPECT_EQ(LayerLife::getInstance()->getLifeCount(), 3);
}

// The start button takes the press once it has flown in.
TEST_F(KeyButtonsTest, TheMainKeyPressesStart) {
    launch();
    runLogo();
    runner().runSeconds(kStartFlyInSeconds + 0.1f);
    pressKey(KeyButton::Main);
    ASSERT_TRUE(runUntil([] { return sceneChild("UIButtonPause") != nullptr; }, 3.0f)) << "the key did not start";
    runner().runSeconds(3.0f);
    EXPECT_EQ(place(KeyButton::Main), UIButtonBall::getInstance()->getUIBallPos()) << "then the ball button";
}

}  // namespace
