/*
 * Drives a running game through its pause and reset menus and checks what a confirmed or a
 * cancelled reset leaves behind. A confirmed reset closes both menus and starts a smoke puff at
 * once, while score, lives and scenery are wiped a little later, behind that puff. Achievement
 * flags and sound switches outlast it. Each test starts play, opens the reset menu and then taps a
 * button found by its picture.
 */
#include <gtest/gtest.h>

#include "Layers/LayerLife.h"
#include "Layers/LayerScore.h"
#include "Managers/DataMgr.h"
#include "Managers/EventMgr.h"
#include "MenuTest.h"

namespace {

using game_test::readFile;
using menus_test::boolEntry;
using menus_test::intEntry;
using menus_test::MenuTest;

using ResetTest = MenuTest;

constexpr int kCourtLineEvent = 1;
constexpr int kFenceEvent = 2;

// Both flags are stored as true to match the two events the score of 40 brings, and the music
// switch is off because a fresh store has it on: a reset that restored defaults would show.
game_test::GameOptions progressOf40() {
    return menus_test::withStore(intEntry("bestscore", 40) + boolEntry("b_ach_courtLine", true) +
                                 boolEntry("b_ach_fence", true) + boolEntry("b_BgSound", false));
}

TEST_F(ResetTest, ConfirmedResetWipesScoreLivesAndSceneryBehindThePuffAndKeepsAchievementsAndSwitches) {
    startPlay(progressOf40());
    ASSERT_EQ(EventMgr::getInstance()->getEventList().size(), 2u);
    LayerScore::getInstance()->setCurrScore(12);
    LayerScore::getInstance()->createScoreLabel();
    openResetMenu();
    // Counted after the menus are open, so the difference holds just the tap that confirms.
    const std::size_t buttonSoundsBefore = buttonSounds();
    runner().runSeconds(2.0f);  // the director stands still behind the menus
    tapOn("rs_btn_reset@1920.png");
    EXPECT_EQ(findNode("LayerResetMenu"), nullptr);
    EXPECT_EQ(findNode("LayerPauseMenu"), nullptr);
    EXPECT_FALSE(paused());
    EXPECT_EQ(buttonSounds() - buttonSoundsBefore, 1u);
    EXPECT_EQ(sounds("sfx_pensketch.mp3"), 2u) << "the start and the reset";
    EXPECT_EQ(smokePuffs().size(), 1u);

    // The wipe must fall between 0.7 s and 0.85 s after the tap; this is the near side of it.
    runner().runSeconds(0.7f);
    EXPECT_EQ(LayerScore::getInstance()->getCurrScore(), 12) << "the old score shows behind the puff";
    EXPECT_EQ(DataMgr::getInstance()->getBestScoreFromDataManager(), 40);
    EXPECT_EQ(EventMgr::getInstance()->getEventList().size(), 2u);

    runner().runSeconds(0.15f);
    DataMgr* data = DataMgr::getInstance();
    EXPECT_EQ(LayerScore::getInstance()->getCurrScore(), 0);
    EXPECT_EQ(data->getBestScoreFromDataManager(), 0);
    EXPECT_EQ(data->getBestScoreFromStore(), 0);
    EXPECT_EQ(LayerLife::getInstance()->getLifeCount(), 3);
    EXPECT_TRUE(EventMgr::getInstance()->getEventList().empty());
    EXPECT_TRUE(data->getAchievementFromStore(kCourtLineEvent));
    EXPECT_TRUE(data->getAchievementFromStore(kFenceEvent));
    EXPECT_FALSE(data->getIsBgSoundOnFromDataManager());
    EXPECT_TRUE(data->getIsSFXOnFromDataManager());
    // The file itself is read, since the getters alone would not show what reached the disk.
    const std::string store = readFile(storePath());
    EXPECT_NE(store.find(R"(key="b_BgSound" type="bool" value="false")"), std::string::npos) << store;
    EXPECT_NE(store.find(R"(key="b_ach_courtLine" type="bool" value="true")"), std::string::npos) << store;
}

// A reset confirmed while the first puff still plays: the old puff goes at once.
TEST_F(ResetTest, NewPuffReplacesOneStillPlaying) {
    startPlay();
    ASSERT_EQ(smokePuffs().size(), 1u);
    openResetMenu();
    tapOn("rs_btn_reset@1920.png");
    ASSERT_EQ(smokePuffs().size(), 1u);
    // The first picture shows that this puff has just begun and is not the one from the start.
    EXPECT_EQ(smokePuffs()[0]->getFrameName(), "smoke_01@1920.png");
    runner().runSeconds(1.0f);
    EXPECT_EQ(smokePuffs().size(), 1u);
    runner().runSeconds(0.6f);
    EXPECT_TRUE(smokePuffs().empty());
}

TEST_F(ResetTest, CancelReturnsToTheWorkingPauseMenuWithTheGameStillPaused) {
    startPlay();
    openResetMenu();
    tapOn("rs_btn_cancel@1920.png");
    EXPECT_EQ(findNode("LayerResetMenu"), nullptr);
    EXPECT_TRUE(paused());
    // A tap that reaches the host proves that the pause menu takes input again.
    tapOn("btn_rank_01@1920.png");
    EXPECT_EQ(hostCalls("showLeaderboardRank"), 1u) << "the pause menu's buttons work again";
}

}  // namespace
