/*
 * Throws balls through the ball button and checks how the score board, the life icons and the
 * game-over layer follow the results. Each test starts a game with startPlay, some with a best
 * score put in the store first, and then reads the LayerScore and LayerLife singletons. Writes of
 * the best score are counted in the trace. Where a rule needs no thrown ball, the tests call the
 * layers directly.
 */
#include <gtest/gtest.h>

#include "Layers/LayerLife.h"
#include "Layers/LayerScore.h"
#include "Layers/MainGameScene.h"
#include "Layers/UIButtonBall.h"
#include "Managers/BallMgr.h"
#include "Managers/DataMgr.h"
#include "Objects/Ball/CBall.h"
#include "Objects/Shooter/Shooter.h"
#include "ShootingTest.h"

namespace {

using shooting_test::ShootingTest;

class ScoreAndLivesTest : public ShootingTest {
protected:
    static std::string scoreText() { return LayerScore::getInstance()->getScoreLabel()->getString(); }
    static int icons() { return static_cast<int>(LayerLife::getInstance()->getChildren().size()); }
    std::size_t bestScoreWrites() const { return countTraceWith({"\"ev\":\"store\"", "bestscore"}); }
    // Throws and waits until the next ball has been caught and the shot settled.
    void throwAndSettle(bool score) {
        // A failed ASSERT leaves only this helper, not the calling test, which goes on and may
        // report further failures that follow from the first.
        if (score) {
            ASSERT_TRUE(throwWithGaugeIn(70.5f, 74.5f));
        } else {
            throwMiss();
        }
        ASSERT_TRUE(waitForCatch());
        // A five-frame ring animation can outlast the pass.
        ASSERT_TRUE(runUntil([] { return BallMgr::getInstance()->getProcess() == BallMgr::kProcessIdle; }, 0.5f));
    }
};

// Puts a single best score entry in the store that the game loads at its start, so
// withBestScore(7) makes the board open at "007/000".
game_test::GameOptions withBestScore(int best) {
    game_test::GameOptions options;
    options.storeEntries = "<entry key=\"bestscore\" type=\"int\" value=\"" + std::to_string(best) + "\"/>";
    return options;
}

TEST_F(ScoreAndLivesTest, BoardShowsBestThenCurrentInThreeDigits) {
    startPlay(withBestScore(7));
    engine::Label* label = LayerScore::getInstance()->getScoreLabel();
    EXPECT_EQ(label->getString(), "007/000");
    EXPECT_EQ(label->getColor(), (engine::Color3{0, 0, 0}));
    EXPECT_EQ(label->getAnchorPoint(), (engine::Vec2{0.0f, 1.0f}));
    // With anchor (0, 1) the position is the label's top left corner: s(60) from the left and
    // s(60) below the height of 1080.
    EXPECT_EQ(label->getPosition(), (engine::Vec2{s(60.0f), 1080.0f - s(60.0f)}));
    EXPECT_EQ(label->getLocalZOrder(), 10);
}

TEST_F(ScoreAndLivesTest, ScoredShotsCountAndCarryTheBestScoreAlong) {
    startPlay(withBestScore(1));
    throwAndSettle(true);
    EXPECT_EQ(scoreText(), "001/001");
    EXPECT_EQ(bestScoreWrites(), 0u) << "equal to the best is no new best";
    throwAndSettle(true);
    EXPECT_EQ(scoreText(), "002/002");
    // The second score takes the current count to 2, past the stored 1, so the best follows it and
    // is written for the first time.
    EXPECT_EQ(DataMgr::getInstance()->getBestScoreFromDataManager(), 2);
    EXPECT_EQ(bestScoreWrites(), 1u);
    throwAndSettle(false);
    EXPECT_EQ(scoreText(), "002/002");
    EXPECT_EQ(bestScoreWrites(), 1u);
}

TEST_F(ScoreAndLivesTest, ScoreIsHeldAt999) {
    startPlay(withBestScore(999));
    // Starting at 998, the first score reaches the limit and the second tries to pass it. The best
    // already stands at 999, so neither may write.
    LayerScore::getInstance()->setCurrScore(998);
    LayerScore::getInstance()->checkScore(true);
    EXPECT_EQ(scoreText(), "999/999");
    LayerScore::getInstance()->checkScore(true);
    EXPECT_EQ(LayerScore::getInstance()->getCurrScore(), 999);
    EXPECT_EQ(scoreText(), "999/999");
    EXPECT_EQ(bestScoreWrites(), 0u);
}

// Miss, miss, score, miss: the third miss ends the game at its release; its icons and the
// game-over layer wait for its ring animation; one game-over layer per game.
TEST_F(ScoreAndLivesTest, ThirdMissEndsTheGameAtItsRelease) {
    startPlay();
    throwAndSettle(false);
    EXPECT_EQ(LayerLife::getInstance()->getLifeCount(), 2);
    // The icons show the lives left besides the one in play: three lives show two icons, two show
    // one and the last shows none.
    EXPECT_EQ(icons(), 1);
    throwAndSettle(false);
    EXPECT_EQ(icons(), 0);
    throwAndSettle(true);
    EXPECT_EQ(LayerLife::getInstance()->getLifeCount(), 1);
    EXPECT_EQ(LayerScore::getInstance()->getCurrScore(), 1);
    EXPECT_FALSE(MainGameScene::getInstance()->getGameOver());

    throwMiss();
    EXPECT_TRUE(MainGameScene::getInstance()->getGameOver()) << "set at the release";
    EXPECT_EQ(LayerLife::getInstance()->getLifeCount(), 0);
    EXPECT_EQ(BallMgr::getInstance()->getProcess(), BallMgr::kProcessIdle) << "before the throw";
    // A miss may or may not have a ring animation, so the wait ends at whichever comes first, the
    // animation or the layer.
    ASSERT_TRUE(runUntil(
        [] { return BallMgr::getInstance()->getProcess() == BallMgr::kProcessRing || sceneChild("LayerGameOver"); },
        2.0f));
    const bool hadRingAnimation = BallMgr::getInstance()->getProcess() == BallMgr::kProcessRing;
    if (hadRingAnimation) {
        EXPECT_EQ(sceneChild("LayerGameOver"), nullptr) << "not during the ring animation";
    }
    ASSERT_TRUE(runUntil([] { return sceneChild("LayerGameOver") != nullptr; }, 0.5f));
    EXPECT_EQ(sceneChild("LayerGameOver")->getLocalZOrder(), 2);
    EXPECT_EQ(Shooter::getInstance()->getAniState(), Shooter::kStateGameOver);
    EXPECT_FALSE(UIButtonBall::getInstance()->getIsTouchable());
    // Three more seconds give a second layer, a second sigh or a new pass time to appear, so the
    // checks below can rule them out.
    runner().runSeconds(3.0f);
    EXPECT_EQ(countSceneChildren("LayerGameOver"), 1);
    EXPECT_EQ(sounds("sfx_sigh_male.mp3"), 1u);
    EXPECT_EQ(BallMgr::getInstance()->getPassingBall()->getBallSprite(), nullptr) << "no pass after the losing shot";
}

TEST_F(ScoreAndLivesTest, NewLivesReplaceTheIcons) {
    startPlay();
    LayerLife::getInstance()->createLife();
    EXPECT_EQ(icons(), 2);
    // A lost life takes two steps: checkLife lowers the count and setLifeSpriteBySuccess takes the
    // icon away.
    LayerLife::getInstance()->checkLife(false);
    LayerLife::getInstance()->setLifeSpriteBySuccess(false);
    EXPECT_EQ(icons(), 1);
    LayerLife::getInstance()->createLife();
    EXPECT_EQ(icons(), 2);
    EXPECT_EQ(LayerLife::getInstance()->getLifeCount(), 3);
    const engine::Node* left = LayerLife::getInstance()->getChildren().front();
    EXPECT_EQ(left->getPosition(), (engine::Vec2{s(420.0f), 1080.0f - s(46.0f)}));
    EXPECT_EQ(left->getAnchorPoint(), (engine::Vec2{0.0f, 1.0f}));
}

}  // namespace
