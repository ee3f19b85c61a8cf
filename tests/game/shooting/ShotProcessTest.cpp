/*
 * Follows a shot through BallMgr's stages: the flight to the ring line, a ring animation for some
 * results, the bouncing ball, and the pass that brings the next ball to the shooter. The shots
 * start with a direct call of shootBall with a chosen result and case number, so the gauge plays
 * no part. The tests then step frames or run until a state shows, and compare process, positions,
 * icons and sounds.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Layers/LayerLife.h"
#include "Layers/LayerScore.h"
#include "Layers/UIButtonBall.h"
#include "Managers/BallMgr.h"
#include "Objects/Ball/CBall.h"
#include "Objects/BasketRing/BasketRing.h"
#include "Objects/Shooter/Shooter.h"
#include "ShootingTest.h"

namespace {

using shooting_test::ShootingTest;

class ShotProcessTest : public ShootingTest {
protected:
    static BallMgr* balls() { return BallMgr::getInstance(); }
    // Steps until the shot ball has passed its ring line; returns that frame.
    unsigned long runToRingLine() {
        // A function that returns a value cannot use ASSERT, so after a timeout the failure is
        // recorded and the current frame is still returned.
        EXPECT_TRUE(runUntil([] { return balls()->getProcess() != BallMgr::kProcessFlight; }, 1.5f));
        return runner().frame();
    }
};

struct RingStageCase {
    int failureCase;
    int ringFrames;  // 0: no animation
};

// A miss whose count is already settled (as at a release) loses its icon, scores nothing
// and drops a bouncing ball: at once without a ring animation, after it otherwise.
TEST_F(ShotProcessTest, ScoreLivesAndBouncingBallFollowTheRingAnimation) {
    startPlay();
    for (const RingStageCase row : {RingStageCase{6, 0}, RingStageCase{7, 0}, RingStageCase{4, 5}}) {
        SCOPED_TRACE(row.failureCase);
        // Each row starts again with two icons. The shot does not come from a button release, so
        // the count is lowered by hand, and the icon is left for the shot to take.
        LayerLife::getInstance()->createLife();
        LayerLife::getInstance()->checkLife(false);
        // Removes the bouncing ball of the row before, so the one ball counted below belongs to
        // this shot.
        balls()->clearBallList();
        balls()->shootBall(false, row.failureCase);
        runToRingLine();
        if (row.ringFrames == 0) {
            EXPECT_EQ(balls()->getProcess(), BallMgr::kProcessIdle) << "settled in the frame of the ring line";
        } else {
            EXPECT_EQ(balls()->getProcess(), BallMgr::kProcessRing);
            EXPECT_EQ(balls()->getBallList().size(), 0u);
            // Five ring frames of 0.05 s last 0.25 s; the extra 0.02 s is a little more than one
            // frame and carries the run past the end.
            runner().runSeconds(row.ringFrames * 0.05f + 0.02f);
            EXPECT_EQ(balls()->getProcess(), BallMgr::kProcessIdle);
        }
        EXPECT_EQ(balls()->getBallList().size(), 1u);
        EXPECT_EQ(LayerScore::getInstance()->getCurrScore(), 0);
        EXPECT_EQ(LayerLife::getInstance()->getChildren().size(), 1u) << "icon 2 went with the miss";
        ASSERT_TRUE(
            runUntil([] { return balls()->getProcess() == BallMgr::kProcessIdle && balls()->getIsReceived(); }, 2.0f));
    }
}

TEST_F(ShotProcessTest, OlderBallLeavingTheCourtLeavesTheYoungerUpdatedOnce) {
    startPlay();
    balls()->shootBall(true, 1);
    ASSERT_TRUE(runUntil([] { return balls()->getBallList().size() == 1; }, 1.5f));
    balls()->shootBall(true, 1);
    ASSERT_TRUE(runUntil([] { return balls()->getBallList().size() == 2; }, 1.5f));
    CBall* younger = balls()->getBallList().back();
    bool sawTheOlderLeave = false;
    for (int frame = 0; frame < 120 && !sawTheOlderLeave; ++frame) {
        // The values before the step show how often the ball was updated: if removing the older
        // ball made the loop skip or repeat the younger, it would move by none or two of its
        // steps.
        const engine::Vec2 before = younger->getPosBall();
        const int step = younger->getBounceStep();
        const float velX = younger->getVelX();
        runner().step(1);
        if (balls()->getBallList().size() == 1) {
            sawTheOlderLeave = true;
            ASSERT_EQ(balls()->getBallList().front(), younger);
            // The speed read before the step is compared with the whole movement, which holds only
            // if no new bounce leg began in that frame.
            ASSERT_EQ(younger->getBounceStep(), step) << "pick a frame inside one leg";
            EXPECT_NEAR(younger->getPosBall().x - before.x, velX, 1e-3f) << "exactly one step";
        }
    }
    EXPECT_TRUE(sawTheOlderLeave);
}

TEST_F(ShotProcessTest, PassIsCaughtBeyondX1350AndEndsBeyondX1410) {
    startPlay();
    balls()->shootBall(true, 1);
    CBall* pass = balls()->getPassingBall();
    ASSERT_TRUE(runUntil([&] { return pass->getBallSprite() && pass->getPosBall().x > s(1350.0f); }, 2.0f));
    EXPECT_EQ(Shooter::getInstance()->getAniState(), Shooter::kStateCatch) << "caught in the first frame beyond 1350";
    EXPECT_TRUE(balls()->getIsReceived());
    EXPECT_FALSE(UIButtonBall::getInstance()->getIsShootingInUI());
    // The catch sound belongs to the end of the pass, so it is still missing here and is counted
    // once the sprite has gone.
    EXPECT_EQ(sounds("sfx_ballcatch.mp3"), 0u);
    ASSERT_TRUE(runUntil([&] { return pass->getBallSprite() == nullptr; }, 1.0f));
    EXPECT_GT(pass->getPosBall().x, 0.0f);
    EXPECT_EQ(pass->getPosBall(), designPoint(1130.0f, 387.0f)) << "parked at the passer";
    EXPECT_EQ(pass->getPosShadow(), designPoint(1130.0f, 177.0f));
    EXPECT_EQ(sounds("sfx_ballcatch.mp3"), 1u);
}

TEST_F(ShotProcessTest, CatchAndEndOfThePassInOneFrame) {
    startPlay();
    balls()->shootBall(true, 1);
    CBall* pass = balls()->getPassingBall();
    ASSERT_TRUE(runUntil([&] { return pass->getBallSprite() && pass->getBounceStep() == 2; }, 2.0f));
    ASSERT_FALSE(balls()->getIsReceived());
    // From 1405 one step takes the ball beyond 1410, so the limits for the catch and for the end
    // are both found passed in the same frame.
    pass->setPosBall({s(1405.0f), pass->getPosBall().y});
    runner().step(1);
    EXPECT_EQ(Shooter::getInstance()->getAniState(), Shooter::kStateCatch);
    EXPECT_TRUE(balls()->getIsReceived());
    EXPECT_EQ(pass->getBallSprite(), nullptr);
    // The step has already moved frame() on by one, so the frame that played the sound is frame()
    // - 1.
    EXPECT_EQ(soundFrames("sfx_ballcatch.mp3"), std::vector<unsigned long>{runner().frame() - 1});
}

TEST_F(ShotProcessTest, PassRestartsFromThePasserInEveryFrameFromHalfToSixTenthsOfASecond) {
    startPlay();
    balls()->shootBall(true, 1);
    CBall* pass = balls()->getPassingBall();
    runner().runSeconds(0.45f);
    EXPECT_EQ(pass->getBallSprite(), nullptr);
    // A pass started in this frame has taken one step of its drop: 10 design units.
    const float oneStepFromThePasser = s(1130.0f) + s(10.0f);
    int restarts = 0;
    // Twelve frames after 0.45 s reach 0.65 s and so cover the whole window. Its 0.1 s holds 6
    // frames, or 7 when both ends fall on a frame.
    for (int frame = 0; frame < 12; ++frame) {
        runner().step(1);
        // A pass that was not restarted in this frame would be farther along than its first step,
        // so only fresh starts match.
        if (pass->getBallSprite() && std::abs(pass->getPosBall().x - oneStepFromThePasser) < 0.01f) {
            ++restarts;
        }
    }
    EXPECT_GE(restarts, 6);
    EXPECT_LE(restarts, 7);
    EXPECT_EQ(pass->getBounceStep(), 1) << "the last restart still drops";
}

}  // namespace
