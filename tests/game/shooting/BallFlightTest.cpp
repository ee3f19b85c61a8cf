/*
 * Checks the movement of the ball: the arc of a shot, the fall and bounces after it, removal
 * outside the court, fading and spin. Shots go through BallMgr and the runner, while the other
 * balls are local objects that the tests move by calling update themselves. Such a ball needs init
 * and then setProcessThreeInfosByCase with the same result and case before its first update.
 * Lengths are given in design units and scaled for the window.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "Managers/BallMgr.h"
#include "Objects/Ball/CBall.h"
#include "ShootingTest.h"

namespace {

using shooting_test::kFrame;
using shooting_test::ShootingTest;
using BallFlightTest = ShootingTest;

TEST_F(BallFlightTest, ArcNumbersAreStepsPerFrame) {
    startPlay();
    CBall ball;
    // 0.7 s is 42 frames. The 1280 units to the left give -1280 / 42 = -30.476 per frame. To rise
    // 640 and come back to the same height takes 4 * 640 / 42 = 60.952 at the start and a loss of
    // 8 * 640 / 42² = 2.9025 per frame.
    ball.parabolaLogic(0.7f, {1380.0f, 570.0f}, {100.0f, 570.0f}, 640.0f, 0.0f, 190.0f);
    EXPECT_NEAR(ball.getVelX(), -30.47619f, 1e-4f);
    EXPECT_NEAR(ball.getVelY(), 60.952381f, 1e-4f);
    EXPECT_NEAR(ball.getGravity(), 2.9024944f, 1e-5f);
}

TEST_F(BallFlightTest, ShotBallTopsOutNearTheRingHeightAndKeepsItsShadowOnTheGround) {
    startPlay();
    BallMgr::getInstance()->shootBall(true, 1);
    CBall* shot = BallMgr::getInstance()->getShotBall();
    float highest = 0.0f;
    int frames = 0;
    while (BallMgr::getInstance()->getProcess() == BallMgr::kProcessFlight && frames < 100) {
        runner().step(1);
        ++frames;
        highest = std::max(highest, shot->getPosBall().y);
        // The shadow can be taken away before the loop ends, so its position is checked only while
        // it has a sprite. It moves sideways with the ball but stays at ground height.
        if (shot->getShadowSprite()) {
            EXPECT_FLOAT_EQ(shot->getPosShadow().y, s(75.0f)) << "frame " << frames;
            EXPECT_FLOAT_EQ(shot->getPosShadow().x, shot->getPosBall().x);
        }
    }
    EXPECT_EQ(frames, 40) << "the ring line 190 is passed in the 40th frame";
    // The height is sampled once per frame, so the true top may lie between two samples; the
    // tolerance of 15 units allows for that.
    EXPECT_NEAR(highest, s(1180.0f), s(15.0f));
    EXPECT_EQ(shot->getBallSprite(), nullptr) << "the ring takes over";
}

TEST_F(BallFlightTest, DropStartsAtRestFallsInThirtyFramesAndSoundsOnlyAtItsEnd) {
    startPlay();
    const std::size_t bouncesBefore = sounds("sfx_bounce.mp3");
    CBall ball;
    ball.init(true, 5, CBall::kTypeBouncing);
    ball.setProcessThreeInfosByCase(true, 5);
    // A leg begins here without having hit the ground, so a sound at this point would be one
    // bounce too many.
    EXPECT_EQ(sounds("sfx_bounce.mp3"), bouncesBefore) << "the first leg starts silently";
    EXPECT_EQ(ball.getPosBall(), designPoint(175.0f, 539.0f));
    int frames = 0;
    while (ball.getBounceStep() == 1 && frames < 60) {
        const engine::Vec2 before = ball.getPosBall();
        ball.update(kFrame);
        ++frames;
        if (frames == 1) {
            // A ball that starts from rest moves by exactly one frame's gravity in its first
            // update. A speed left over from the shot would add to that.
            EXPECT_NEAR(before.y - ball.getPosBall().y, ball.getGravity(), 1e-4f) << "from rest";
        }
        // The update that ends the drop already sets up the next leg, so the shadow is compared
        // only while the first one lasts.
        if (ball.getBounceStep() == 1) {
            EXPECT_FLOAT_EQ(ball.getPosShadow().y, s(75.0f));
        }
    }
    EXPECT_EQ(frames, 30);
    // The ball was moved by hand until now; one step of the game's own clock follows before the
    // sound is counted.
    runner().step(1);
    EXPECT_EQ(sounds("sfx_bounce.mp3"), bouncesBefore + 1) << "the end of the drop sounds once";
}

struct BoundsCase {
    const char* what;
    engine::Vec2 ballDesign;
    float shadowDesignY;
    bool removed;
};

// The four balls to be removed lie 10 units beyond their limit. The ball itself has a lower limit,
// while the shadow is held to the sides and the far edge, so a ball high in the air at y 500 is
// not removed for its own height.
const BoundsCase kBoundsCases[] = {
    {"on the court", {500, 200}, 150, false},           {"ball below y -100", {500, -110}, 150, true},
    {"shadow above y 400", {500, 500}, 410, true},      {"shadow left of x -30", {-40, 200}, 150, true},
    {"shadow right of x 1950", {1960, 200}, 150, true},
};

TEST_F(BallFlightTest, BallLeavingTheCourtIsRemovedAtAnyStep) {
    startPlay();
    for (const BoundsCase& row : kBoundsCases) {
        CBall ball;
        ball.init(false, 4, CBall::kTypeBouncing);
        ball.setProcessThreeInfosByCase(false, 4);
        // Replaces the positions set up for the case, so that the next update finds the ball
        // outside, whatever step of its path it is in.
        ball.setPosBall(designPoint(row.ballDesign.x, row.ballDesign.y));
        ball.setPosShadow(designPoint(row.ballDesign.x, row.shadowDesignY));
        ball.update(kFrame);
        EXPECT_EQ(ball.getBallSprite() == nullptr, row.removed) << row.what;
        // The return value tells the owner that the ball is finished, and it has to agree with the
        // missing sprite.
        EXPECT_EQ(ball.updateDestroyBouncingBall(kFrame), row.removed) << row.what;
    }
}

TEST_F(BallFlightTest, FadingBallLosesOneStepOfOpacityPerSixtiethOfASecond) {
    startPlay();
    CBall fading;
    fading.init(false, 6, CBall::kTypeBouncing);
    fading.setProcessThreeInfosByCase(false, 6);
    // Misses 6 and 4 run side by side for the same time, which shows that fading belongs to the
    // case and not to every bouncing ball.
    CBall steady;
    steady.init(false, 4, CBall::kTypeBouncing);
    steady.setProcessThreeInfosByCase(false, 4);
    for (int frame = 0; frame < 60; ++frame) {
        fading.update(kFrame);
        steady.update(kFrame);
    }
    ASSERT_NE(fading.getBallSprite(), nullptr);
    // 60 updates take away 60 of 255, which leaves 195 both in the ball's own value and on its
    // sprite.
    EXPECT_NEAR(fading.getOpacity(), 255.0f - 60.0f, 0.01f);
    EXPECT_EQ(fading.getBallSprite()->getOpacity(), 195);
    EXPECT_FLOAT_EQ(steady.getOpacity(), 255.0f);
}

TEST_F(BallFlightTest, ReusedShotBallKeepsItsClockwiseSpinAndFullOpacity) {
    startPlay();
    CBall* shot = BallMgr::getInstance()->getShotBall();
    // BallMgr uses the same ball object for both shots. The second round would show a spin turned
    // round or an opacity lowered by the first.
    for (int round = 0; round < 2; ++round) {
        BallMgr::getInstance()->shootBall(true, 1);
        const float rotation = shot->getRotation();
        runner().step(1);
        EXPECT_GT(shot->getRotation(), rotation) << "round " << round;
        EXPECT_EQ(shot->getBallSprite()->getOpacity(), 255) << "round " << round;
        // The next shot has to wait until the ball is idle, or it would start in the middle of
        // this one.
        ASSERT_TRUE(runUntil([] { return BallMgr::getInstance()->getProcess() == BallMgr::kProcessIdle; }, 2.0f));
    }
}

}  // namespace
