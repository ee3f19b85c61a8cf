/*
 * Checks how Leaderboard and HostUnlocks keep their XML files in a data folder: which results they
 * accept, what a second object on the same folder reads back, and what happens when a file is
 * damaged, unreadable or cannot be written. The fixture gives each test a fresh folder and
 * collects the engine's log lines, so a test can assert both the files left on disk and the
 * messages. A restart is imitated by constructing another object on the same folder. A table of
 * damaged files drives one parameterized test for both classes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Log.h"
#include "host/HostUnlocks.h"
#include "host/Leaderboard.h"
#include "support/FileText.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using host::DatedRecord;
using host::HostUnlocks;
using host::Leaderboard;
using test_support::readFile;
using test_support::writeFile;

// A fresh data folder, and the engine's log lines while the test runs.
class HostFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = temporary_.emplace("sketch-hoops-host").path();
        engine::setLogQuiet(true);
        // The sink captures this fixture, so TearDown has to remove it before log_ is destroyed.
        engine::setLogSink([this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        engine::setLogSink(nullptr);
        engine::setLogQuiet(false);
        temporary_.reset();
    }

    // Looks only at the top level of dir_, in no particular order, so callers count the matches or
    // first assert that there is exactly one.
    std::vector<fs::path> filesStartingWith(const std::string& prefix) const {
        std::vector<fs::path> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir_)) {
            if (entry.path().filename().string().starts_with(prefix)) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    std::optional<test_support::TemporaryFolder> temporary_;
    fs::path dir_;
    std::vector<std::string> log_;
};

using LeaderboardTest = HostFilesTest;

// The first day gets its better score second and the next day gets it first, so both replacing 5
// with 12 and keeping 7 against 3 are covered. The inner block destroys the first board before the
// second one reads the file.
TEST_F(LeaderboardTest, KeepsEachDaysBestScoreAcrossRestarts) {
    {
        Leaderboard board(dir_.string());
        board.report(5, "2025-03-01");
        board.report(12, "2025-03-01");
        board.report(7, "2025-03-02");
        board.report(3, "2025-03-02");
    }
    const std::vector<DatedRecord> expected{{12, "2025-03-01"}, {7, "2025-03-02"}};
    Leaderboard reopened(dir_.string());
    EXPECT_EQ(reopened.entries(), expected);
    EXPECT_NE(readFile(dir_ / "leaderboard.xml").find(R"(<entry score="12" date="2025-03-01"/>)"), std::string::npos);
    // The dot at the end of the prefix keeps leaderboard.xml itself out of the matches.
    EXPECT_TRUE(filesStartingWith("leaderboard.xml.").empty()) << "no temporary or damaged file is left";
}

// Twelve days are reported for ten places, so the two lowest scores, 10 on day 2 and 5 on day 8,
// drop out. The score 30 comes on days 1 and 7, and day 1 must be listed first.
TEST_F(LeaderboardTest, KeepsTheTenBestDaysBestFirstEarlierDayFirstOnATie) {
    Leaderboard board(dir_.string());
    const int scores[] = {30, 10, 50, 20, 40, 60, 30, 5, 70, 80, 90, 15};
    for (int day = 0; day < 12; ++day) {
        char date[16];
        std::snprintf(date, sizeof date, "2025-04-%02d", day + 1);
        board.report(scores[day], date);
    }
    const std::vector<DatedRecord> expected{
        {90, "2025-04-11"}, {80, "2025-04-10"}, {70, "2025-04-09"}, {60, "2025-04-06"}, {50, "2025-04-03"},
        {40, "2025-04-05"}, {30, "2025-04-01"}, {30, "2025-04-07"}, {20, "2025-04-04"}, {15, "2025-04-12"}};
    EXPECT_EQ(board.entries(), expected);
    // A second board built on the same folder shows that the order and the limit also hold for
    // what was saved, not just for the list in memory.
    EXPECT_EQ(Leaderboard(dir_.string()).entries(), expected);
}

// A zero must leave no trace on disk either: the file is not even created.
TEST_F(LeaderboardTest, AScoreOfZeroIsNoResult) {
    Leaderboard board(dir_.string());
    board.report(0, "2025-03-01");
    EXPECT_TRUE(board.entries().empty());
    EXPECT_FALSE(fs::exists(dir_ / "leaderboard.xml"));
}

using HostUnlocksTest = HostFilesTest;

// A repeated unlock with a later date answers UnlockedBefore and leaves the first date in place.
// Events 0 and 12 are refused, and an event that was never unlocked has a null date.
TEST_F(HostUnlocksTest, AnUnlockKeepsItsFirstDateAcrossRestarts) {
    {
        HostUnlocks unlocks(dir_.string());
        EXPECT_EQ(unlocks.unlock(3, "2025-03-01"), HostUnlocks::Result::Unlocked);
        EXPECT_EQ(unlocks.unlock(3, "2025-03-02"), HostUnlocks::Result::UnlockedBefore);
        EXPECT_EQ(unlocks.unlock(12, "2025-03-02"), HostUnlocks::Result::NoSuchAchievement);
        EXPECT_EQ(unlocks.unlock(0, "2025-03-02"), HostUnlocks::Result::NoSuchAchievement);
    }
    HostUnlocks reopened(dir_.string());
    ASSERT_NE(reopened.dateOf(3), nullptr);
    EXPECT_EQ(*reopened.dateOf(3), "2025-03-01");
    EXPECT_EQ(reopened.dateOf(4), nullptr);
}

TEST_F(HostUnlocksTest, AnUnlockThatCannotBeSavedIsNotKept) {
    // A plain file stands where a parent folder would have to be, so nothing can be created below
    // it and the save must fail.
    writeFile(dir_ / "not-a-folder", "");
    HostUnlocks unlocks((dir_ / "not-a-folder" / "data").string());
    EXPECT_EQ(unlocks.unlock(1, "2025-03-01"), HostUnlocks::Result::NotSaved);
    // The failed unlock must not stay in memory: if it did, a later report of event 1 would count
    // as already unlocked and never reach the disk.
    EXPECT_EQ(unlocks.dateOf(1), nullptr) << "the game must report it again rather than lose it";
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("Cannot write Achievement file"), std::string::npos) << log_[0];
}

struct DamagedFileCase {
    const char* name;
    const char* fileName;
    const char* contents;
    const char* reason;  // in the log line
};

// Opens the file's keeper, and then records one more result in it.
void openAndRecord(const DamagedFileCase& damage, const fs::path& dir) {
    // The file name picks the class under test. Each branch first checks that nothing was taken
    // over from the damaged contents, then records a result dated 2025-03-03, which the calling
    // test looks for in the new file.
    if (std::string(damage.fileName) == "leaderboard.xml") {
        Leaderboard board(dir.string());
        EXPECT_TRUE(board.entries().empty());
        board.report(9, "2025-03-03");
    } else {
        HostUnlocks unlocks(dir.string());
        // Event 1 is the one named in the case without a date, so a null here also shows that a
        // half-valid entry is not loaded.
        EXPECT_EQ(unlocks.dateOf(1), nullptr);
        EXPECT_EQ(unlocks.unlock(2, "2025-03-03"), HostUnlocks::Result::Unlocked);
    }
}

class DamagedHostFileTest : public HostFilesTest, public ::testing::WithParamInterface<DamagedFileCase> {};

// Opening a damaged file must move it aside byte for byte, log exactly one line with its path and
// the reason, and let a new file be written under the old name. The neighbouring store.xml is
// compared whole, so any rewrite that changed its text would fail.
TEST_P(DamagedHostFileTest, IsSetAsideWithOneLineAndTheGamesStoreIsUntouched) {
    const DamagedFileCase& damage = GetParam();
    const std::string store = R"(<?xml version="1.0"?><store><entry key="bestscore" type="int" value="77"/></store>)";
    writeFile(dir_ / "store.xml", store);
    writeFile(dir_ / damage.fileName, damage.contents);

    openAndRecord(damage, dir_);

    // The longer prefix matches the copy set aside but not the new file of the original name.
    const std::vector<fs::path> aside = filesStartingWith(std::string(damage.fileName) + ".damaged-");
    ASSERT_EQ(aside.size(), 1u) << "the damaged file is kept aside";
    EXPECT_EQ(readFile(aside[0]), damage.contents);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find((dir_ / damage.fileName).string()), std::string::npos) << log_[0];
    EXPECT_NE(log_[0].find(damage.reason), std::string::npos) << log_[0];
    EXPECT_EQ(readFile(dir_ / "store.xml"), store);
    EXPECT_NE(readFile(dir_ / damage.fileName).find("2025-03-03"), std::string::npos) << "a fresh file follows";
}

// GoogleTest finds this overload by argument type and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const DamagedFileCase& damage, std::ostream* out) { *out << damage.name; }

// The expected reason tells how far reading got: "at byte" when the text does not parse as XML, a
// missing element when it parses but has another root, and "bad entry" when the root is right but
// a score, event or date is not acceptable.
const DamagedFileCase kDamagedFiles[] = {
    {"LeaderboardNotXml", "leaderboard.xml", "scores: 12, 7", "at byte"},
    {"LeaderboardEmpty", "leaderboard.xml", "", "at byte"},
    {"LeaderboardCutShort", "leaderboard.xml", R"(<leaderboard><entry score="5" date="2025-0)", "at byte"},
    {"LeaderboardOtherRoot", "leaderboard.xml", "<scores/>", "no <leaderboard> element"},
    {"LeaderboardScoreNotANumber", "leaderboard.xml",
     R"(<leaderboard><entry score="many" date="2025-03-01"/></leaderboard>)", "bad entry"},
    {"LeaderboardScoreZero", "leaderboard.xml", R"(<leaderboard><entry score="0" date="2025-03-01"/></leaderboard>)",
     "bad entry"},
    {"LeaderboardScoreAboveTheBoard", "leaderboard.xml",
     R"(<leaderboard><entry score="1000" date="2025-03-01"/></leaderboard>)", "bad entry"},
    {"LeaderboardBadDate", "leaderboard.xml", R"(<leaderboard><entry score="5" date="yesterday"/></leaderboard>)",
     "bad entry"},
    {"AchievementsEventOutOfRange", "achievements.xml",
     R"(<achievements><entry event="12" date="2025-03-01"/></achievements>)", "bad entry"},
    {"AchievementsNoDate", "achievements.xml", R"(<achievements><entry event="1"/></achievements>)", "bad entry"},
    {"AchievementsNotXml", "achievements.xml", "\x01\x02garbage", "at byte"},
};

INSTANTIATE_TEST_SUITE_P(Files, DamagedHostFileTest, ::testing::ValuesIn(kDamagedFiles),
                         [](const ::testing::TestParamInfo<DamagedFileCase>& info) { return info.param.name; });

}  // namespace

namespace {

// A folder where the file should be says nothing of any scores: named, and left alone.
TEST_F(HostFilesTest, AnUnreadableLeaderboardIsNamedAndLeftAlone) {
    // A folder under the file's own name can be neither read nor overwritten as a file. The report
    // below must therefore leave it a folder, with nothing renamed.
    fs::create_directory(dir_ / "leaderboard.xml");
    Leaderboard board(dir_.string());
    EXPECT_TRUE(board.entries().empty());
    board.report(9, "2025-03-03");
    EXPECT_TRUE(fs::is_directory(dir_ / "leaderboard.xml"));
    EXPECT_TRUE(filesStartingWith("leaderboard.xml.").empty()) << "nothing set aside";
    // Only the first line is checked and the count is left open, since both opening and reporting
    // may log.
    ASSERT_FALSE(log_.empty());
    EXPECT_NE(log_[0].find("is a folder"), std::string::npos) << log_[0];
}

// Each pass damages the file anew and opens a board, which sets it aside. The passes follow each
// other at once, so names built from the time in seconds alone could collide and one copy would
// replace the other.
TEST_F(HostFilesTest, DamagedFilesSetAsideInOneSecondAreAllKept) {
    for (const char* damage : {"<leaderboard><entry score=\"500\"", "<broken"}) {
        writeFile(dir_ / "leaderboard.xml", damage);
        Leaderboard board(dir_.string());
    }
    EXPECT_EQ(filesStartingWith("leaderboard.xml.damaged-").size(), 2u);
}

}  // namespace
