/*
 * Checks the ball button from press to result: the gauge that fills while it is held, the shot or
 * dribble on release, and the rules for when it accepts a touch. Some tests set the gauge value
 * directly to check how it is turned into a result, while others press for a number of frames and
 * let the clock fill it. The outcome is read from the button, the shooter, BallMgr and the life
 * counter, which have to agree.
 */
#include <set>

#include <gtest/gtest.h>

#include "Layers/LayerLife.h"
#include "Layers/MainGameScene.h"
#include "Layers/UIButtonBall.h"
#include "Managers/BallMgr.h"
#include "Objects/Shooter/Shooter.h"
#include "ShootingTest.h"

namespace {

using shooting_test::ShootingTest;
using BallButtonTest = ShootingTest;

struct GaugeCase {
    float value;
    bool success;
    std::set<int> cases;  // one case for a score; the group drawn from for a miss
};

// The scoring band runs from 70 to 75 with both ends included. It is cut at whole numbers into
// cases 5, 4, 1, 2 and 3, where a bound belongs to the upper part: 70.99 is case 5 and 71 is case
// 4. Values below the band draw from one group of misses and values above it from another.
const GaugeCase kGaugeCases[] = {
    {69.99f, false, {4, 6, 7}},
    {70.0f, true, {5}},
    {70.99f, true, {5}},
    {71.0f, true, {4}},
    {72.0f, true, {1}},
    {73.0f, true, {2}},
    {74.0f, true, {3}},
    {75.0f, true, {3}},
    {75.01f, false, {1, 2, 3, 5}},
    {0.0f, false, {4, 6, 7}},
    {100.0f, false, {1, 2, 3, 5}},
};

TEST_F(BallButtonTest, GaugeValueGivesResultAndCaseWithInclusiveLowerBounds) {
    startPlay();
    UIButtonBall* button = UIButtonBall::getInstance();
    for (const GaugeCase& row : kGaugeCases) {
        // A miss costs a life inside setShootingCaseByGaugeValue, so the lives are filled up to 3
        // before each row. Without this the rows would depend on the misses before them.
        LayerLife::getInstance()->createLife();
        button->setGaugeValue(row.value);
        button->setShootingCaseByGaugeValue();
        EXPECT_EQ(button->getIsSuccess(), row.success) << "gauge " << row.value;
        EXPECT_TRUE(row.cases.count(button->getShootingCase()))
            << "gauge " << row.value << " gave case " << button->getShootingCase();
        EXPECT_EQ(LayerLife::getInstance()->getLifeCount(), row.success ? 3 : 2) << "gauge " << row.value;
    }
}

// Every case of a miss group is drawn, and nothing else.
TEST_F(BallButtonTest, MissesDrawEveryCaseOfTheirGroup) {
    startPlay();
    UIButtonBall* button = UIButtonBall::getInstance();
    for (const auto& [value, group] :
         {std::pair{80.0f, std::set<int>{1, 2, 3, 5}}, std::pair{10.0f, std::set<int>{4, 6, 7}}}) {
        std::set<int> drawn;
        // With four cases drawn evenly, the chance that a given one is absent after 200 draws is
        // 0.75 to the power of 200, about 1 in 10^25, so the test does not fail by bad luck.
        for (int draw = 0; draw < 200; ++draw) {
            LayerLife::getInstance()->createLife();
            button->setGaugeValue(value);
            button->setShootingCaseByGaugeValue();
            drawn.insert(button->getShootingCase());
        }
        // Comparing whole sets catches a case that is never drawn as well as one that does not
        // belong to the group.
        EXPECT_EQ(drawn, group) << "gauge " << value;
    }
}

// The fill waits 0.1 s, then follows the gauge one frame late: after K frames of a press it
// shows (K - 6) frames of the 1.7 s rise.
TEST_F(BallButtonTest, GaugeWaitsRisesAndFallsBackShownOneFrameLate) {
    startPlay();
    press(6);
    EXPECT_FLOAT_EQ(gaugeShown(), 0.0f) << "still waiting";
    runner().step(54);
    // 60 frames have passed since the press. Less the 6 that do not show, that is 54 of the 102
    // frames in 1.7 s, or about 52.9.
    EXPECT_NEAR(gaugeShown(), 54.0f / 102.0f * 100.0f, 0.01f);
    runner().step(48);  // 1.8 s: the rise is over
    EXPECT_NEAR(gaugeShown(), 100.0f, 0.01f);
    // 2.67 s. The single-precision sum of 102 frames stays just under 1.7 s, so the rise
    // turns after 103 frames and 51 frames of the fall are shown.
    runner().step(52);
    EXPECT_NEAR(gaugeShown(), 52.0f / 102.0f * 100.0f, 0.01f);
    runner().step(56);  // 3.5 s and a little: empty and stopped
    EXPECT_FLOAT_EQ(gaugeShown(), 0.0f);
    runner().step(60);
    EXPECT_FLOAT_EQ(gaugeShown(), 0.0f) << "a stopped gauge stays empty";
    // Letting go after the gauge has run out still counts as a shot: value 0 is a miss from the
    // lower group and takes one life.
    release();
    EXPECT_FLOAT_EQ(UIButtonBall::getInstance()->getGaugeValue(), 0.0f);
    EXPECT_FALSE(UIButtonBall::getInstance()->getIsSuccess());
    EXPECT_TRUE((std::set<int>{4, 6, 7}.count(UIButtonBall::getInstance()->getShootingCase())));
    EXPECT_EQ(LayerLife::getInstance()->getLifeCount(), 2);
}

TEST_F(BallButtonTest, ScoringBandIsReachedAboutOnePointThreeSecondsIntoThePress) {
    startPlay();
    // 78 frames show 72 of 102, about 70.6, just inside the band. One frame fewer would show about
    // 69.6 and miss, while one more gives about 71.6 and still scores.
    press(78);  // 1.30 s
    EXPECT_GE(gaugeShown(), 70.0f);
    EXPECT_LT(gaugeShown(), 75.0f);
    release();
    EXPECT_TRUE(UIButtonBall::getInstance()->getIsSuccess());
}

TEST_F(BallButtonTest, ShortPressDribblesWithOneBounceAndCostsNoLife) {
    startPlay();
    // After 6 frames the gauge is still in its waiting time, and a release that early makes the
    // shooter dribble instead of throw.
    press(6);  // 0.1 s
    const unsigned long releaseFrame = runner().frame();
    release();
    EXPECT_EQ(Shooter::getInstance()->getAniState(), Shooter::kStateDribble);
    EXPECT_FALSE(UIButtonBall::getInstance()->getIsTouchable());
    // The button stays locked while the shooter dribbles. Looking at 0.6 s and at 0.75 s brackets
    // the moment it opens again.
    runner().runSeconds(0.6f);
    EXPECT_FALSE(UIButtonBall::getInstance()->getIsTouchable()) << "not before 0.7 s";
    runner().runSeconds(0.15f);
    EXPECT_TRUE(UIButtonBall::getInstance()->getIsTouchable()) << "from 0.7 s on";

    const std::vector<unsigned long> bounces = soundFrames("sfx_bounce.mp3");
    ASSERT_EQ(bounces.size(), 1u);
    // 0.35 s is 21 frames, so the bounce belongs to the middle of the dribble and not to its start
    // or end.
    EXPECT_NEAR(static_cast<double>(bounces[0] - releaseFrame), 0.35 * 60, 1.5) << "about 0.35 s after the release";
    EXPECT_EQ(sounds("sfx_throw.mp3"), 0u);
    EXPECT_EQ(BallMgr::getInstance()->getProcess(), BallMgr::kProcessIdle);
    EXPECT_EQ(LayerLife::getInstance()->getLifeCount(), 3);
    EXPECT_FALSE(MainGameScene::getInstance()->getGameOver());
}

TEST_F(BallButtonTest, ThrowWaitsForTheJumpAndTheButtonShrinksAndGrowsInThirteenFrames) {
    startPlay();
    // 30 frames bring the gauge to 24 of 102, about 23.5. That is past the wait, so it is a real
    // shot, though a miss.
    press(30);
    release();
    EXPECT_EQ(Shooter::getInstance()->getAniState(), Shooter::kStateJump);
    UIButtonBall* button = UIButtonBall::getInstance();
    int shrinkFrames = 1;  // the release frame took the first step
    // The limit of 20 ends the loop if the scale never gets to 0, and the count below then fails
    // instead of the test hanging.
    while (button->getUIBallScale() > 0.0f && shrinkFrames < 20) {
        runner().step(1);
        ++shrinkFrames;
    }
    EXPECT_EQ(shrinkFrames, 13);
    EXPECT_FLOAT_EQ(button->getUIBallSprite()->getScaleX(), 0.0f);
    EXPECT_EQ(sounds("sfx_throw.mp3"), 0u) << "the jump is still on";

    // The throw begins when the jump is over. The flight, the throwing pose and the sound have to
    // start together, so none of them may show up during the shrinking.
    ASSERT_TRUE(runUntil([] { return BallMgr::getInstance()->getProcess() == BallMgr::kProcessFlight; }, 1.0f));
    EXPECT_EQ(Shooter::getInstance()->getAniState(), Shooter::kStateThrow);
    EXPECT_EQ(sounds("sfx_throw.mp3"), 1u);

    ASSERT_TRUE(runUntil([&] { return button->getUIBallScale() > 0.0f; }, 1.0f)) << "the pass makes it grow";
    // The wait above ends on the first frame with a scale over 0, so that step of the growth is
    // already counted.
    int growFrames = 1;
    while (button->getUIBallScale() < 1.0f && growFrames < 20) {
        runner().step(1);
        ++growFrames;
    }
    EXPECT_EQ(growFrames, 13);
    // The button's own scale runs from 0 to 1, and the sprite gets it multiplied by the window
    // scale. Comparing the sprite with 1 would hold at one window size alone.
    EXPECT_FLOAT_EQ(button->getUIBallSprite()->getScaleX(), xScale());
}

TEST_F(BallButtonTest, SetTouchableWaitsForTheRunningShooterAnimation) {
    startPlay();
    UIButtonBall* button = UIButtonBall::getInstance();
    button->setTouchable(false);
    Shooter::getInstance()->createShooterAni(Shooter::kStateDribble);
    runner().step(1);
    button->setTouchable(true);
    // The request is refused while the animation runs, so a caller cannot take for granted that
    // setTouchable(true) has opened the button.
    EXPECT_FALSE(button->getIsTouchable()) << "the dribble still runs";
    runner().runSeconds(0.8f);
    // Closed again first, so that the next check proves that this call opens it and not something
    // that happened during the wait.
    button->setTouchable(false);
    button->setTouchable(true);
    EXPECT_TRUE(button->getIsTouchable());

    button->setTouchable(false);
    // No time passes between the catch and the request: the animation is still on, yet this state
    // does not block the button.
    Shooter::getInstance()->createShooterAni(Shooter::kStateCatch);
    button->setTouchable(true);
    EXPECT_TRUE(button->getIsTouchable()) << "the catch never holds the button back";
}

TEST_F(BallButtonTest, PressOutsideTheButtonOrDuringAShotIsNotClaimed) {
    startPlay();
    const std::size_t startSounds = sounds("sfx_buttontouch.mp3");
    // 136 design units to the right of the button's centre, which has to lie outside the area that
    // takes a touch.
    runner().touchDown(ballButton() + engine::Vec2{s(136.0f), 0.0f});
    runner().step(30);
    release();
    EXPECT_EQ(Shooter::getInstance()->getAniState(), Shooter::kStateStand);
    EXPECT_EQ(sounds("sfx_buttontouch.mp3"), startSounds);

    throwMiss();
    ASSERT_TRUE(runUntil([] { return Shooter::getInstance()->getAniState() == Shooter::kStateThrow; }, 1.0f));
    ASSERT_TRUE(runUntil([] { return UIButtonBall::getInstance()->getIsTouchable(); }, 1.0f));
    const std::size_t touchSounds = sounds("sfx_buttontouch.mp3");
    // Being touchable is not enough. The button has opened again here, but the shot lasts until
    // the pass is caught, and a press before that must be ignored without even a sound.
    ASSERT_TRUE(UIButtonBall::getInstance()->getIsShootingInUI()) << "the pass is not caught yet";
    press(30);
    release();
    EXPECT_EQ(sounds("sfx_buttontouch.mp3"), touchSounds) << "the ball is still under way";
}

}  // namespace
