/*
 * Plays the game to its end with touches and frames, then checks what a retry resets, where the
 * retry button takes touches, and when an advertisement is asked for and counted as showing. The
 * tests start play, lose all lives, and then either call retry() or wait for the button and send
 * touches of their own. Advertisement requests are read from the recorded host calls and come from
 * a frame update, so a frame has to run after the retry before they are counted.
 */
#include <gtest/gtest.h>

#include "Layers/LayerLife.h"
#include "Layers/LayerScore.h"
#include "Layers/MainGameScene.h"
#include "Layers/UIButtonBall.h"
#include "Layers/UIButtonPause.h"
#include "MenuTest.h"

namespace {

using menus_test::MenuTest;

using GameOverTest = MenuTest;

TEST_F(GameOverTest, RetryStartsANewGameAndTheBallButtonWaitsForThePass) {
    startPlay();
    loseAllLives();
    EXPECT_TRUE(MainGameScene::getInstance()->getGameOver());
    EXPECT_EQ(sceneChild("LayerGameOver")->getLocalZOrder(), 2);
    const float lastThrowLevel = UIButtonBall::getInstance()->getGaugeSprite()->getScaleY();
    EXPECT_GT(lastThrowLevel, 0.0f) << "the last throw's level stands";
    retry();
    // Only the next press empties the gauge; the retry leaves the last throw's level shown.
    EXPECT_FLOAT_EQ(UIButtonBall::getInstance()->getGaugeSprite()->getScaleY(), lastThrowLevel);
    EXPECT_FALSE(MainGameScene::getInstance()->getGameOver());
    EXPECT_EQ(LayerLife::getInstance()->getLifeCount(), 3);
    EXPECT_EQ(LayerScore::getInstance()->getCurrScore(), 0);
    EXPECT_EQ(sounds("sfx_buttontouch.mp3"), buttonSounds());

    // The two runs end 1.0 s and 1.3 s on, either side of the 1.2 s limit, so opening too early
    // and too late both fail.
    runner().runSeconds(1.0f);
    EXPECT_FALSE(UIButtonBall::getInstance()->getIsTouchable()) << "not before 1.2 s";
    runner().runSeconds(0.3f);
    EXPECT_TRUE(UIButtonBall::getInstance()->getIsTouchable()) << "from 1.2 s on";
    openPauseMenu();  // the pause button's gate is open again
}

TEST_F(GameOverTest, ReleaseBetweenTheInnerAndTheOuterCircleStillRetries) {
    startPlay();
    loseAllLives();
    waitForRetryButton();
    // The button's centre lies 14 design units left of the middle, and 225 scaled units beside it
    // is between the two circles. A press has to begin in the inner circle but may end anywhere in
    // the outer one.
    const engine::Vec2 centre = designPoint(960.0f - 14.0f, 540.0f);
    const engine::Vec2 between = centre + engine::Vec2{225.0f * xScale(), 0.0f};
    down(centre);
    move(between);
    EXPECT_FLOAT_EQ(sprite("game_retry_01@1920.png")->getScaleX(), xScale()) << "drawn at normal size out there";
    up(between);
    EXPECT_EQ(sceneChild("LayerGameOver"), nullptr);
}

TEST_F(GameOverTest, TouchBegunOutsideTheInnerCircleIsNotClaimed) {
    startPlay();
    loseAllLives();
    waitForRetryButton();
    const engine::Vec2 centre = designPoint(960.0f - 14.0f, 540.0f);
    const engine::Vec2 between = centre + engine::Vec2{225.0f * xScale(), 0.0f};
    // The same two points in reverse order: sliding onto the centre afterwards does not win the
    // touch, so the game over layer stays.
    down(between);
    move(centre);
    up(centre);
    EXPECT_NE(sceneChild("LayerGameOver"), nullptr);
}

// Retries 1 to 5 of one run: an advertisement is asked for at the 2nd and the 5th.
TEST_F(GameOverTest, AdvertisementAtTheSecondRetryAndEveryThirdAfterIt) {
    startPlay();
    // Running totals, not displays per retry: retries 3 and 4 leave the count at 1, and the 5th
    // raises it to 2.
    const int expectedDisplays[] = {0, 1, 1, 1, 2};
    for (int retryNumber = 1; retryNumber <= 5; ++retryNumber) {
        loseAllLives();
        retry();
        // A fatal failure in a helper returns only from that helper, so the loop has to be stopped
        // here.
        ASSERT_FALSE(HasFatalFailure());
        runner().step(1);
        EXPECT_EQ(hostCalls("displayADInterstitial"), static_cast<std::size_t>(expectedDisplays[retryNumber - 1]))
            << "after retry " << retryNumber;
        EXPECT_EQ(UIButtonPause::getInstance()->getCurrADNum(), retryNumber);
    }
}

TEST_F(GameOverTest, AdvertisementIsMarkedShowingForOneSecondOfFrames) {
    startPlay();
    loseAllLives();
    retry();
    loseAllLives();
    retry();
    ASSERT_EQ(hostCalls("displayADInterstitial"), 1u) << "shown at the first update after the 2nd retry";
    // Taken as a baseline, since preloads may have been asked for before this point.
    const std::size_t preloads = hostCalls("preLoadADInterstitial");
    UIButtonPause* pauseButton = UIButtonPause::getInstance();

    // About 0.5 s here and 0.3 s below make 0.8 s of frames, still showing; another 0.3 s makes
    // 1.1 s, past the second. Were the 3 s in the background counted, the first check would
    // already fail.
    runner().runSeconds(0.5f);
    runner().background();
    runner().runSeconds(3.0f);  // time in the background does not count
    runner().foreground();
    runner().step(1);
    EXPECT_TRUE(pauseButton->getIsAdShowing());
    EXPECT_EQ(findNode("LayerPauseMenu"), nullptr) << "no pause menu over an advertisement";

    runner().runSeconds(0.3f);
    EXPECT_TRUE(pauseButton->getIsAdShowing());
    EXPECT_EQ(hostCalls("preLoadADInterstitial"), preloads);
    runner().runSeconds(0.3f);
    EXPECT_FALSE(pauseButton->getIsAdShowing());
    EXPECT_EQ(hostCalls("preLoadADInterstitial"), preloads + 1) << "the next one is preloaded";

    // The same return from the background now opens the menu, so it was the advertisement that
    // kept it away before.
    runner().background();
    runner().foreground();
    runner().step(1);
    EXPECT_NE(findNode("LayerPauseMenu"), nullptr);
}

// The retry button lies above the pause menu that a return from the background opens
// during game over; the advertisement of that retry waits until the menu has closed.
TEST_F(GameOverTest, AdvertisementWaitsWhileThePauseMenuIsOpen) {
    startPlay();
    loseAllLives();
    retry();
    loseAllLives();
    waitForRetryButton();
    runner().background();
    runner().foreground();
    runner().step(1);
    ASSERT_NE(findNode("LayerPauseMenu"), nullptr);
    // This is the second retry, the one that earns an advertisement, made with the pause menu
    // still open.
    retry();
    runner().runSeconds(1.0f);
    EXPECT_EQ(hostCalls("displayADInterstitial"), 0u);
    tapOn("btn_play_01@1920.png");
    EXPECT_EQ(hostCalls("displayADInterstitial"), 1u) << "at the first update after the menu closed";
}

}  // namespace
