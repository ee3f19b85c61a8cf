/*
 * Checks when the game reports an achievement to its host and what it does with the answer. A best
 * score read at start, or set during play, reaches event thresholds; for each event not yet
 * flagged as done the host gets a report, and the event is created after it. An accepted report
 * stores the flag, which stops later reports, while a refused one leaves it false so that the next
 * time the threshold is reached it is sent again. The tests swap in a recording host between
 * launch and the logo, then compare its notes with the trace and the store file.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameTest.h"
#include "Managers/DataMgr.h"
#include "Managers/EventMgr.h"
#include "SceneryTest.h"

namespace {

using game_test::GameOptions;
using game_test::GameTest;
using game_test::readFile;
using scenery_test::achievementEntry;
using scenery_test::bestScoreEntry;

// A game service that answers every achievement report alike and notes what the event
// manager had done when the report arrived.
class RecordingHost : public engine::Host {
public:
    // The answer is fixed for the life of the host, so a test is either all accepted or all
    // refused.
    explicit RecordingHost(bool accepts) : accepts_(accepts) {}

    // The size of the event list at the time of the report shows the order: a report sent before
    // its event is created does not count that event yet.
    struct Report {
        int eventNumber;
        std::size_t eventsAlreadyCreated;
    };
    const std::vector<Report>& reports() const { return reports_; }

    // The call carries no argument, so the event is read from the event manager, which must
    // already have its current number set. Both values are taken before returning, while the
    // manager is still waiting for the answer.
    bool reportAchievement() override {
        const int event = EventMgr::getInstance()->getCurrEventNumber();
        reports_.push_back({event, EventMgr::getInstance()->getEventList().size()});
        return accepts_;
    }
    void reportLeaderboardRank() override {}
    void showLeaderboardRank() override {}
    void showAchievement() override {}
    void preLoadADInterstitial() override {}
    void displayADInterstitial() override {}
    void finishGame() override {}

private:
    bool accepts_;
    std::vector<Report> reports_;
};

class Achievements : public GameTest {
protected:
    // The host has to be in place before the logo runs and play starts, because stored scores are
    // reported on the way into play. Only its address is handed over, so the caller keeps
    // ownership.
    void startWithHost(RecordingHost& host, const GameOptions& options) {
        launch(options);
        runner().setHost(&host);
        runner().setEventNumberSource([] { return EventMgr::getInstance()->getCurrEventNumber(); });
        runLogo();
        tapStartAndWaitForPlay();
    }

    // Keeps the order of arrival and any duplicates, so a report sent twice shows up as 1, 1.
    std::vector<int> reportedEvents(const RecordingHost& host) const {
        std::vector<int> events;
        for (const auto& report : host.reports()) {
            events.push_back(report.eventNumber);
        }
        return events;
    }

    std::string storeFile() const { return readFile(storePath()); }
};

TEST_F(Achievements, AreReportedBeforeTheirEventIsCreated) {
    RecordingHost host(true);
    GameOptions options;
    options.storeEntries = bestScoreEntry(30);
    startWithHost(host, options);
    // A best score of 30 reaches events 1 and 2 but not 3, which 45 reaches below.
    ASSERT_EQ(reportedEvents(host), (std::vector<int>{1, 2}));
    // The first report sees an empty list and the second sees one event, so event 1 was created
    // between the two reports.
    EXPECT_EQ(host.reports()[0].eventsAlreadyCreated, 0u);
    EXPECT_EQ(host.reports()[1].eventsAlreadyCreated, 1u);

    DataMgr::getInstance()->setBestScoreAndSave(45);
    ASSERT_EQ(reportedEvents(host), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(host.reports()[2].eventsAlreadyCreated, 2u);
    EXPECT_EQ(EventMgr::getInstance()->getCurrEventNumber(), 3);
}

TEST_F(Achievements, AnAcceptedReportIsStoredAndNeverSentAgain) {
    RecordingHost host(true);
    GameOptions options;
    options.storeEntries = bestScoreEntry(15);
    startWithHost(host, options);
    ASSERT_EQ(reportedEvents(host), (std::vector<int>{1}));
    EXPECT_EQ(countTraceWith({"\"call\":\"reportAchievement\"", "\"event\":1", "\"result\":true"}), 1u);
    EXPECT_TRUE(DataMgr::getInstance()->getAchievementsByEventNumberFromDataManager(1));
    EXPECT_NE(storeFile().find(R"(key="b_ach_courtLine" type="bool" value="true")"), std::string::npos);

    // After a reset the court line is reached again, but its report is done.
    MainGameScene::getInstance()->resetAction();
    // The reset wipes its data with a delay, so the test runs past that point. Setting the score
    // earlier would have the wipe undo it.
    runner().runSeconds(0.9f);
    DataMgr::getInstance()->setBestScoreAndSave(15);
    EXPECT_EQ(reportedEvents(host), (std::vector<int>{1}));
    // The event is created again even though its report is not repeated.
    EXPECT_EQ(EventMgr::getInstance()->getEventList().size(), 1u);
}

TEST_F(Achievements, ARefusedReportLeavesTheFlagFalseAndIsTriedAgainAtTheThreshold) {
    RecordingHost host(false);
    GameOptions options;
    options.storeEntries = bestScoreEntry(15);
    startWithHost(host, options);
    ASSERT_EQ(reportedEvents(host), (std::vector<int>{1}));
    EXPECT_EQ(countTraceWith({"\"call\":\"reportAchievement\"", "\"event\":1", "\"result\":false"}), 1u);
    EXPECT_FALSE(DataMgr::getInstance()->getAchievementsByEventNumberFromDataManager(1));
    // A refusal writes no entry at all, rather than one with the value false.
    EXPECT_EQ(storeFile().find("b_ach_courtLine"), std::string::npos);

    MainGameScene::getInstance()->resetAction();
    runner().runSeconds(0.9f);
    DataMgr::getInstance()->setBestScoreAndSave(15);
    // The same threshold after a reset sends the report a second time, because the flag is still
    // false.
    EXPECT_EQ(reportedEvents(host), (std::vector<int>{1, 1}));
}

// The next start after a refused report finds the flag still false in the store.
struct StartReportCase {
    bool storedFlag;
    bool reportedAtStart;
};

class ReportAtStart : public Achievements, public ::testing::WithParamInterface<StartReportCase> {};

TEST_P(ReportAtStart, FollowsTheStoredFlag) {
    RecordingHost host(true);
    GameOptions options;
    // Only event 1 gets a stored flag. Event 2 has none and is reported in both cases, which shows
    // that one flag does not silence the other event.
    options.storeEntries = bestScoreEntry(30) + achievementEntry("b_ach_courtLine", GetParam().storedFlag);
    startWithHost(host, options);
    const std::vector<int> expected = GetParam().reportedAtStart ? std::vector<int>{1, 2} : std::vector<int>{2};
    EXPECT_EQ(reportedEvents(host), expected);
}

// The generated names tell the cases apart in the test list: a stored true flag gives Done, a
// false one NotDone.
INSTANTIATE_TEST_SUITE_P(StoredFlag, ReportAtStart,
                         ::testing::Values(StartReportCase{false, true}, StartReportCase{true, false}),
                         [](const auto& info) { return std::string(info.param.storedFlag ? "Done" : "NotDone"); });

// The four texts of the report, by the device's language.
struct LanguageCase {
    const char* language;
    const char* expectedLine;
};

class ReportTexts : public Achievements, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(ReportTexts, OfTheSkyFollowTheDeviceLanguage) {
    RecordingHost host(true);
    GameOptions options;
    // A best score of 60 is enough to reach event 4, whose text is checked.
    options.storeEntries = bestScoreEntry(60);
    options.language = GetParam().language;
    startWithHost(host, options);
    EXPECT_EQ(countTraceWith({"\"ev\":\"log\"", GetParam().expectedLine}), 1u);
}

// French has no text of its own here and expects the same line as English.
INSTANTIATE_TEST_SUITE_P(
    Languages, ReportTexts,
    ::testing::Values(
        LanguageCase{"ko", "reportAchievement 4 IDSky 하늘과 구름을 그려보세요 하늘과 구름들을 그려보세요"},
        LanguageCase{"fr", "reportAchievement 4 IDSky Sketch sky and clouds Try to sketch sky and clouds"},
        LanguageCase{"en", "reportAchievement 4 IDSky Sketch sky and clouds Try to sketch sky and clouds"}),
    [](const auto& info) { return std::string(info.param.language); });

}  // namespace
