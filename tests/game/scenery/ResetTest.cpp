/*
 * Checks that a reset of the progress takes away events, birds, cat, cheerer and clouds together,
 * and that the scenery can grow again afterwards. It fills the court from a high best score,
 * resets through the main scene, and compares the managers' lists and the sprites on the layer
 * before and after.
 */
#include <gtest/gtest.h>

#include "GameTest.h"
#include "Managers/BirdMgr.h"
#include "Managers/CatMgr.h"
#include "Managers/CheererMgr.h"
#include "Managers/CloudMgr.h"
#include "Managers/DataMgr.h"
#include "Managers/EventMgr.h"
#include "SceneryTest.h"

namespace {

using game_test::GameTest;
using scenery_test::countSceneSpritesStartingWith;
using scenery_test::withBest;

using ResetOfProgress = GameTest;

TEST_F(ResetOfProgress, ClearsEveryPartOfTheScenery) {
    startPlay(withBest(999));
    runner().runSeconds(1.0f);
    // These checks make sure that there is something to clear, since the later tests for emptiness
    // would otherwise pass on a bare court.
    ASSERT_EQ(EventMgr::getInstance()->getEventList().size(), 11u);
    ASSERT_FALSE(BirdMgr::getInstance()->getBirdList().empty());
    ASSERT_NE(CatMgr::getInstance()->getCat(), nullptr);
    ASSERT_EQ(CheererMgr::getInstance()->getCheerers().size(), 1u);
    ASSERT_EQ(CloudMgr::getInstance()->getClouds().size(), 17u);

    MainGameScene::getInstance()->resetAction();
    runner().runSeconds(0.5f);
    EXPECT_EQ(EventMgr::getInstance()->getEventList().size(), 11u) << "hidden behind the smoke";
    // The clearing falls between 0.5 s and 0.9 s after the call, so code that needs the empty
    // court cannot rely on it right after resetAction.
    runner().runSeconds(0.4f);

    EXPECT_EQ(DataMgr::getInstance()->getBestScoreFromDataManager(), 0);
    EXPECT_TRUE(EventMgr::getInstance()->getEventList().empty());
    EXPECT_TRUE(BirdMgr::getInstance()->getBirdList().empty());
    EXPECT_FALSE(BirdMgr::getInstance()->getIsEventOn());
    EXPECT_EQ(CatMgr::getInstance()->getCat(), nullptr);
    EXPECT_TRUE(CheererMgr::getInstance()->getCheerers().empty());
    EXPECT_TRUE(CloudMgr::getInstance()->getClouds().empty());
    // The managers' lists could be empty while sprites are still on the layer, so the layer is
    // searched as well.
    for (const char* prefix : {"res/objects/event/", "bird_", "cat_", "cheerer01_", "cloud_"}) {
        EXPECT_EQ(countSceneSpritesStartingWith(prefix), 0) << prefix;
    }
    // The scenery comes back as the new best score climbs, the sky with fresh clouds.
    for (int best = 1; best <= 60; ++best) {
        DataMgr::getInstance()->setBestScoreAndSave(best);
    }
    // Climbing to 60 passes 15, 30, 45 and 60, hence four events. The fourth also brings the
    // clouds, and 17 of them means that none of the old ones were kept.
    EXPECT_EQ(EventMgr::getInstance()->getEventList().size(), 4u);
    EXPECT_EQ(CloudMgr::getInstance()->getClouds().size(), 17u);
}

}  // namespace
