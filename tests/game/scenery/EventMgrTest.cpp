/*
 * Checks which events exist for a given best score, both at the start of a game and while the
 * score climbs. An event is due at each multiple of 15 up to the eleventh at 165, and storing a
 * higher best through DataMgr is enough to make EventMgr create it. The tests compare the complete
 * list of event numbers with 1 to n, so a missing, doubled or misplaced event fails them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameTest.h"
#include "Managers/DataMgr.h"
#include "Managers/EventMgr.h"
#include "Objects/EventObject/EventObject.h"
#include "SceneryTest.h"

namespace {

using game_test::GameTest;
using scenery_test::withBest;

std::vector<int> eventNumbers() {
    std::vector<int> numbers;
    for (const EventObject* event : EventMgr::getInstance()->getEventList()) {
        numbers.push_back(event->getEventNumber());
    }
    return numbers;
}

std::vector<int> oneTo(int last) {
    std::vector<int> numbers;
    for (int n = 1; n <= last; ++n) {
        numbers.push_back(n);
    }
    return numbers;
}

struct StartCase {
    int storedBest;
    int eventsAtStart;
};

class EventsAtStart : public GameTest, public ::testing::WithParamInterface<StartCase> {};

// The number of events is the best score divided by 15, rounded down and capped at 11: 100 gives
// 6, 165 gives 11 and 999 still gives 11.
TEST_P(EventsAtStart, AreTheEventsReachedByTheStoredBestInOrder) {
    startPlay(withBest(GetParam().storedBest));
    EXPECT_EQ(eventNumbers(), oneTo(GetParam().eventsAtStart));
}

INSTANTIATE_TEST_SUITE_P(StoredBest, EventsAtStart,
                         ::testing::Values(StartCase{0, 0}, StartCase{14, 0}, StartCase{15, 1}, StartCase{100, 6},
                                           StartCase{165, 11}, StartCase{999, 11}),
                         [](const auto& info) { return "Best" + std::to_string(info.param.storedBest); });

using EventThresholds = GameTest;

// The stored best of 100 would be enough for six events, but running just the logo must not create
// them.
TEST_F(EventThresholds, NoEventBeforeThePlayLayersAppear) {
    launch(withBest(100));
    runLogo();
    EXPECT_TRUE(EventMgr::getInstance()->getEventList().empty());
}

TEST_F(EventThresholds, TheNextEventComesOnlyAtItsThreshold) {
    startPlay(withBest(100));
    // The sixth event came at 90 and the seventh is due at 105, so these four scores lie in the
    // gap and must change nothing.
    for (int best = 101; best <= 104; ++best) {
        DataMgr::getInstance()->setBestScoreAndSave(best);
        EXPECT_EQ(eventNumbers(), oneTo(6)) << "best " << best;
    }
    DataMgr::getInstance()->setBestScoreAndSave(105);
    EXPECT_EQ(eventNumbers(), oneTo(7));
}

TEST_F(EventThresholds, TheFirstEventComesAtFifteenFromAnEmptyCourt) {
    startPlay(withBest(0));
    DataMgr::getInstance()->setBestScoreAndSave(14);
    EXPECT_TRUE(eventNumbers().empty());
    DataMgr::getInstance()->setBestScoreAndSave(15);
    EXPECT_EQ(eventNumbers(), oneTo(1));
}

TEST_F(EventThresholds, ABestThatIsOnlyEqualledCreatesNothing) {
    startPlay(withBest(30));
    DataMgr::getInstance()->setBestScoreAndSave(30);
    // The direct call repeats the check without a new score, which must not create the second
    // event again.
    EventMgr::getInstance()->checkForNewObject();
    EXPECT_EQ(eventNumbers(), oneTo(2));
}

TEST_F(EventThresholds, NothingFollowsTheLastEvent) {
    startPlay(withBest(999));
    EventMgr::getInstance()->checkForNewObject();
    DataMgr::getInstance()->setBestScoreAndSave(1000);
    EXPECT_EQ(eventNumbers(), oneTo(11));
}

TEST_F(EventThresholds, AfterAResetTheEventsComeBackOneByOne) {
    startPlay(withBest(40));
    // The stored 40 had already brought two events. Once the reset has emptied the list, 15 must
    // bring the first one again, so the old best may not linger.
    MainGameScene::getInstance()->resetAction();
    runner().runSeconds(0.9f);
    ASSERT_TRUE(eventNumbers().empty());
    DataMgr::getInstance()->setBestScoreAndSave(15);
    EXPECT_EQ(eventNumbers(), oneTo(1));
}

}  // namespace
