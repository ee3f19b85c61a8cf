/*
 * Checks the sprites that act out a throw, the basket ring, the shooter and the passer, together
 * with the ring's sounds. Each actor is a singleton that shows one sprite on the main game layer
 * and replaces it when a new animation starts, so the tests fetch the sprite again after each
 * change. Time moves only through the runner, in frames of 1/60 s, which lets animation ends and
 * sound starts be pinned to single frames. The ring is tested both by direct calls and through a
 * real shot of the ball manager.
 */
#include <algorithm>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "Layers/MainGameScene.h"
#include "Managers/BallMgr.h"
#include "Objects/BasketRing/BasketRing.h"
#include "Objects/PassMan/PassMan.h"
#include "Objects/Shooter/Shooter.h"
#include "ShootingTest.h"

namespace {

using shooting_test::ShootingTest;
using ActorsTest = ShootingTest;

std::string ringFrame(bool success, int shootingCase, int frame) {
    char name[40];
    std::snprintf(name, sizeof name, "b_r_%c_a%02d_%02d@1920.png", success ? 's' : 'f', shootingCase, frame);
    return name;
}

// Searching backwards from position 0 can match only at the very start of the name, so this is a
// plain prefix test. Children that are not sprites are skipped.
int spritesWithFramePrefix(const std::string& prefix) {
    int count = 0;
    for (engine::Node* child : MainGameScene::getInstance()->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        count += sprite && sprite->getFrameName().rfind(prefix, 0) == 0 ? 1 : 0;
    }
    return count;
}

// One row holds a throw's outcome and case number with the expected count of animation frames and
// of each sound.
struct RingCase {
    bool success;
    int shootingCase;
    int frames;  // 0: the still ring stays
    int backboards;
    int nets;
};

// Success 1 is the one row with the net sound. Failures 6 and 7 sound the backboard without moving
// the ring, and the last three rows expect neither picture nor sound, among them the case number
// 0.
const RingCase kRingCases[] = {
    {true, 1, 3, 0, 1},  {true, 2, 3, 1, 0},  {true, 3, 3, 1, 0},  {true, 4, 3, 2, 0},  {true, 5, 5, 1, 0},
    {false, 1, 3, 1, 0}, {false, 2, 2, 1, 0}, {false, 3, 3, 2, 0}, {false, 4, 5, 1, 0}, {false, 5, 2, 1, 0},
    {false, 6, 0, 1, 0}, {false, 7, 0, 1, 0}, {true, 6, 0, 0, 0},  {false, 8, 0, 0, 0}, {true, 0, 0, 0, 0},
};

TEST_F(ActorsTest, RingAnimationAndSoundByCase) {
    startPlay();
    BasketRing* ring = BasketRing::getInstance();
    for (const RingCase& row : kRingCases) {
        SCOPED_TRACE(std::string(row.success ? "success " : "failure ") + std::to_string(row.shootingCase));
        // Each row starts from a fresh still ring, since an animated one keeps its last frame and
        // would carry over into the next row.
        ring->createBasketRingSprite();
        runner().step(1);
        // Sounds add up over the whole run, so each row is judged by the difference from these
        // counts.
        const std::size_t backboards = sounds("sfx_backboard.mp3");
        const std::size_t nets = sounds("sfx_net.mp3");
        engine::Sprite* still = ring->getBasketRingSprite();
        // Inside a frame's update, as when a shot's ball reaches the ring.
        unsigned long started = 0;
        // The callback notes the frame in which the animation is started, so that the sounds can
        // be matched to it exactly.
        MainGameScene::getInstance()->runAction(engine::CallFunc::create([&] {
            started = runner().frame();
            ring->createBaksetRingAnimationByCase(row.success, row.shootingCase);
        }));
        runner().step(1);
        engine::Sprite* shown = ring->getBasketRingSprite();
        if (row.frames == 0) {
            EXPECT_EQ(shown, still);
            EXPECT_EQ(shown->getFrameName(), "b_r_01@1920.png");
        } else {
            EXPECT_EQ(shown->getFrameName(), ringFrame(row.success, row.shootingCase, 1));
            // Success and failure pictures are placed at different points, so the outcome decides
            // the position as well as the frame name.
            EXPECT_EQ(shown->getPosition(), row.success ? designPoint(162, 612) : designPoint(178, 631));
            EXPECT_FLOAT_EQ(shown->getScaleX(), xScale());
            EXPECT_EQ(shown->getLocalZOrder(), 5);
            // Each picture lasts 0.05 s. Three of them take 0.15 s, so the ring is still moving
            // after about 0.13 s, and two more steps of 1/60 s carry it past the end.
            runner().runSeconds(row.frames * 0.05f - 0.02f);
            EXPECT_GT(shown->getNumberOfRunningActions(), 0) << "still animating";
            runner().step(2);
            EXPECT_EQ(shown->getNumberOfRunningActions(), 0);
            EXPECT_EQ(shown->getFrameName(), ringFrame(row.success, row.shootingCase, row.frames))
                << "keeps the last frame";
        }
        // Leaves room for a second sound, which comes 0.1 s after the first, and for an unwanted
        // extra one.
        runner().runSeconds(0.2f);
        EXPECT_EQ(sounds("sfx_backboard.mp3") - backboards, static_cast<std::size_t>(row.backboards));
        EXPECT_EQ(sounds("sfx_net.mp3") - nets, static_cast<std::size_t>(row.nets));
        const std::vector<unsigned long> played = soundFrames(row.nets > 0 ? "sfx_net.mp3" : "sfx_backboard.mp3");
        // Six frames of 1/60 s make 0.1 s.
        const std::vector<unsigned long> expected = {started, started + 6};
        const std::size_t count = static_cast<std::size_t>(row.backboards + row.nets);
        ASSERT_GE(played.size(), count);
        // Compares just the newest entries, as earlier rows have left theirs in the list. With no
        // sound expected, both sides are empty and the counts above do the checking.
        EXPECT_EQ(std::vector<unsigned long>(played.end() - count, played.end()),
                  std::vector<unsigned long>(expected.begin(), expected.begin() + count))
            << "the first sound with the ring's first frame, a second one 0.1 s later";
        EXPECT_EQ(spritesWithFramePrefix("b_r_"), 1) << "one ring on screen";
    }
    ring->createBasketRingSprite();
    EXPECT_EQ(ring->getBasketRingSprite()->getPosition(), designPoint(162, 612));
}

// A shot's ball reaches the ring in a frame's update, where the ring's animation and
// the double sound start together.
TEST_F(ActorsTest, DoubleBackboardIsTimedOnTheMainLayerNotOnTheRing) {
    startPlay();
    for (const bool success : {true, false}) {
        SCOPED_TRACE(success ? "success 4" : "failure 3");
        const std::size_t before = soundFrames("sfx_backboard.mp3").size();
        // Success 4 and failure 3 are the two cases of the ring table that sound the backboard
        // twice.
        BallMgr::getInstance()->shootBall(success, success ? 4 : 3);
        ASSERT_TRUE(runUntil([] { return BallMgr::getInstance()->getProcess() == BallMgr::kProcessRing; }, 1.5f));
        // The wait returns after the frame in which the ball reached the ring, when the counter
        // already stands one further.
        const unsigned long ringShown = runner().frame() - 1;
        engine::Sprite* ring = BasketRing::getInstance()->getBasketRingSprite();
        // The animation is the single action on the ring, so the delay of the second sound is not
        // running there.
        EXPECT_EQ(ring->getNumberOfRunningActions(), 1);
        runner().runSeconds(0.3f);
        const std::vector<unsigned long> frames = soundFrames("sfx_backboard.mp3");
        ASSERT_EQ(frames.size(), before + 2);
        EXPECT_EQ(frames[before], ringShown) << "in the frame the ring animation starts";
        EXPECT_EQ(frames[before + 1], ringShown + 6) << "0.1 s later";
        // The ball must be idle again before the next pass of the loop shoots it.
        ASSERT_TRUE(runUntil([] { return BallMgr::getInstance()->getProcess() == BallMgr::kProcessIdle; }, 1.0f));
    }
}

TEST_F(ActorsTest, ShooterPlaysOneAnimationAtATimeAndKeepsTheStateNumber) {
    startPlay();
    Shooter* shooter = Shooter::getInstance();
    shooter->createShooterAni(Shooter::kStateJump);
    engine::Sprite* sprite = shooter->getShooterSprite();
    EXPECT_EQ(sprite->getFrameName(), "sh_ju_01@1920.png");
    EXPECT_EQ(sprite->getAnchorPoint(), (engine::Vec2{0.5f, 0.0f}));
    EXPECT_EQ(sprite->getPosition(), designPoint(1430, 70));
    EXPECT_EQ(sprite->getLocalZOrder(), 7);
    // The jump takes 0.6 s: it still runs at 0.58 s and is over at 0.62 s, with its last picture
    // left standing.
    runner().runSeconds(0.58f);
    EXPECT_GT(sprite->getNumberOfRunningActions(), 0);
    runner().runSeconds(0.04f);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
    EXPECT_EQ(sprite->getFrameName(), "sh_ju_06@1920.png");

    shooter->createShooterAni(Shooter::kStateDribble);
    // State 5 replaces the dribble at once. It shows the standing picture, the same as state 0,
    // yet the state number stays 5.
    shooter->createShooterAni(5);
    EXPECT_EQ(shooter->getAniState(), 5);
    EXPECT_EQ(shooter->getShooterSprite()->getFrameName(), "sh_st_01@1920.png");
    EXPECT_EQ(spritesWithFramePrefix("sh_"), 1);
}

TEST_F(ActorsTest, EveryShooterStateHasItsFrames) {
    startPlay();
    // Pairs a state number with the picture it ends on; 5 and 7 are not in this table.
    const std::pair<int, const char*> kLastFrames[] = {
        {0, "sh_st_01@1920.png"}, {1, "sh_ju_06@1920.png"}, {2, "sh_mp_05@1920.png"}, {3, "sh_bo_07@1920.png"},
        {4, "sh_pa_03@1920.png"}, {6, "sh_fa_03@1920.png"}, {8, "sh_re_03@1920.png"},
    };
    for (const auto& [state, lastFrame] : kLastFrames) {
        Shooter::getInstance()->createShooterAni(state);
        // Long enough for each listed animation to reach its last picture.
        runner().runSeconds(0.8f);
        EXPECT_EQ(Shooter::getInstance()->getShooterSprite()->getFrameName(), lastFrame) << "state " << state;
    }
}

TEST_F(ActorsTest, PasserRestartsHisThrowAndStandsInFrontOfTheBasket) {
    startPlay();
    const std::vector<engine::Node*>& children = MainGameScene::getInstance()->getChildren();
    // The basket is made from a picture file and is found by file name, while the passer is known
    // by his frame name.
    const auto basket = std::find_if(children.begin(), children.end(), [](engine::Node* n) {
        auto* sprite = dynamic_cast<engine::Sprite*>(n);
        return sprite && sprite->getFileName() == "res/objects/ball_basket/ball_basket_01@1920.png";
    });
    ASSERT_NE(basket, children.end());
    engine::Sprite* passer = PassMan::getInstance()->getPassManSprite();
    EXPECT_EQ(passer->getFrameName(), "pm_ani_01@1920.png");
    EXPECT_EQ((*basket)->getLocalZOrder(), 5);
    EXPECT_EQ(passer->getLocalZOrder(), 5);
    // Both have the z order 5, so the place in the child list has to settle who is in front: the
    // basket comes first and the passer after it.
    EXPECT_LT(std::find(children.begin(), children.end(), *basket),
              std::find(children.begin(), children.end(), passer));

    PassMan::getInstance()->createPassManAni();
    runner().runSeconds(0.5f);
    // Called in the middle of a throw, this must begin again at picture 1 and leave no second
    // passer behind.
    PassMan::getInstance()->createPassManAni();
    EXPECT_EQ(PassMan::getInstance()->getPassManSprite()->getFrameName(), "pm_ani_01@1920.png");
    EXPECT_EQ(spritesWithFramePrefix("pm_ani_"), 1);
    // The restarted throw is over within 1.6 s and rests on picture 15.
    runner().runSeconds(1.6f);
    EXPECT_EQ(PassMan::getInstance()->getPassManSprite()->getFrameName(), "pm_ani_15@1920.png");
    EXPECT_EQ(PassMan::getInstance()->getPassManSprite()->getNumberOfRunningActions(), 0);
}

}  // namespace
