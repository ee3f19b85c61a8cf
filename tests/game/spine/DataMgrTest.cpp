/*
 * Checks how the data manager loads the best score, achievement flags and sound switches at
 * launch, and how it writes them back. Loading tests prepare a store through the game options,
 * launch, and compare the getters with the trace, where a store line marks a write and a
 * store_flush line marks the file being saved. Writing tests start play first and read only the
 * trace lines added since a noted size. The manager's copy in memory and the file are checked
 * separately, because some calls change just one of them.
 */
#include <string>

#include <gtest/gtest.h>

#include "GameTest.h"
#include "Managers/DataMgr.h"

namespace {

using game_test::GameOptions;
using game_test::GameTest;
using game_test::readFile;

// The order is the event order: index i holds the key of event i + 1, so index 8, b_ach_cat,
// belongs to event 9. The loops below read kEventCount entries, so the list must have that many.
constexpr const char* kAchievementKeys[] = {
    "b_ach_courtLine",  "b_ach_fence",      "b_ach_boxwood", "b_ach_sky",   "b_ach_grass",     "b_ach_trees",
    "b_ach_courtColor", "b_ach_birdAppear", "b_ach_cat",     "b_ach_child", "b_ach_buildings",
};

// Key and value go into the text as they are, without escaping, so keys must be plain names.
std::string intEntry(const std::string& key, int value) {
    return "<entry key=\"" + key + "\" type=\"int\" value=\"" + std::to_string(value) + "\"/>";
}

std::string boolEntry(const std::string& key, bool value) {
    return "<entry key=\"" + key + "\" type=\"bool\" value=\"" + (value ? "true" : "false") + "\"/>";
}

using DataMgrStartUp = GameTest;

TEST_F(DataMgrStartUp, FreshFolderGivesDefaultsAndWritesNothing) {
    launch();
    runLogo();
    DataMgr* data = DataMgr::getInstance();
    EXPECT_EQ(data->getBestScoreFromDataManager(), 0);
    // Event numbers start at 1 and include kEventCount itself.
    for (int event = 1; event <= DataMgr::kEventCount; ++event) {
        EXPECT_FALSE(data->getAchievementsByEventNumberFromDataManager(event)) << "event " << event;
    }
    EXPECT_TRUE(data->getIsBgSoundOnFromDataManager());
    EXPECT_TRUE(data->getIsSFXOnFromDataManager());
    // Defaults are served from memory: neither a write nor a flush is traced, and no file comes
    // into being.
    EXPECT_EQ(countTraceWith({"\"ev\":\"store\""}), 0u);
    EXPECT_EQ(countTraceWith({"\"ev\":\"store_flush\""}), 0u);
    EXPECT_FALSE(std::filesystem::exists(storePath()));
    EXPECT_EQ(countTraceWith({"[LINUX] User Data path : ", "store.xml"}), 1u);
}

TEST_F(DataMgrStartUp, LoadsTheTwentyTwoSheets) {
    launch();
    ASSERT_NE(DataMgr::getInstance()->getFrameCache(), nullptr);
    const char* lastSheet = "res/objects/event/ev10/cheerer01_aliases.plist";
    EXPECT_TRUE(DataMgr::getInstance()->getFrameCache()->isSheetLoaded(lastSheet));
    // A loaded last sheet does not speak for those before it, so the log is also searched for any
    // sheet name.
    EXPECT_EQ(countTraceWith({"\"ev\":\"log\"", "aliases.plist"}), 0u) << "a sheet failed to load";
}

class OutOfRangeBestScore : public GameTest, public ::testing::WithParamInterface<int> {};

// A bad value is corrected in the store as well as in memory, so the next launch finds a 0.
TEST_P(OutOfRangeBestScore, LoadsAsZeroAndIsWrittenBack) {
    GameOptions options;
    options.storeEntries = intEntry("bestscore", GetParam());
    launch(options);
    EXPECT_EQ(DataMgr::getInstance()->getBestScoreFromDataManager(), 0);
    // The trace may show the value with or without quotes. Adding both counts accepts either form
    // and still demands exactly one write.
    EXPECT_EQ(countTraceWith({"\"ev\":\"store\"", "\"key\":\"bestscore\"", "\"value\":\"0\""}) +
                  countTraceWith({"\"ev\":\"store\"", "\"key\":\"bestscore\"", "\"value\":0"}),
              1u);
    EXPECT_EQ(countTraceWith({"\"ev\":\"store_flush\""}), 1u);
    EXPECT_NE(readFile(storePath()).find(R"(key="bestscore" type="int" value="0")"), std::string::npos);
}

// Test names may not hold a minus sign, so -1 becomes minus1 and 1000 stays 1000.
std::string scoreName(const ::testing::TestParamInfo<int>& info) {
    return info.param < 0 ? "minus" + std::to_string(-info.param) : std::to_string(info.param);
}

// The nearest values outside the accepted range of 0 to 999.
INSTANTIATE_TEST_SUITE_P(Values, OutOfRangeBestScore, ::testing::Values(1000, -1), scoreName);

class InRangeBestScore : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(InRangeBestScore, LoadsUnchangedWithoutWriting) {
    GameOptions options;
    options.storeEntries = intEntry("bestscore", GetParam());
    launch(options);
    EXPECT_EQ(DataMgr::getInstance()->getBestScoreFromDataManager(), GetParam());
    // A value in range must not be written back, not even unchanged.
    EXPECT_EQ(countTraceWith({"\"ev\":\"store\""}), 0u);
}

INSTANTIATE_TEST_SUITE_P(Bounds, InRangeBestScore, ::testing::Values(0, 999), scoreName);

TEST_F(DataMgrStartUp, EachEventLoadsExactlyItsOwnAchievement) {
    // A pattern no shifted or shared key could reproduce.
    const bool stored[DataMgr::kEventCount] = {true, false, false, true, true, false, true, false, true, false, true};
    std::string entries;
    for (int i = 0; i < DataMgr::kEventCount; ++i) {
        entries += boolEntry(kAchievementKeys[i], stored[i]);
    }
    GameOptions options;
    options.storeEntries = entries;
    launch(options);
    DataMgr* data = DataMgr::getInstance();
    for (int i = 0; i < DataMgr::kEventCount; ++i) {
        EXPECT_EQ(data->getAchievementsByEventNumberFromDataManager(i + 1), stored[i]) << kAchievementKeys[i];
    }
    // 0 and 12 lie just outside the events 1 to 11. Both neighbours, 1 and 11, are stored as true,
    // so an index that slipped by one or was clamped would answer true here.
    EXPECT_FALSE(data->getAchievementsByEventNumberFromDataManager(0));
    EXPECT_FALSE(data->getAchievementsByEventNumberFromDataManager(12));
    EXPECT_FALSE(data->getAchievementFromStore(0));
}

TEST_F(DataMgrStartUp, StoredSwitchesLoad) {
    GameOptions options;
    // Both switches are on by default, so reading them as off proves that the stored values were
    // used.
    options.storeEntries = boolEntry("b_BgSound", false) + boolEntry("b_SFX", false);
    launch(options);
    EXPECT_FALSE(DataMgr::getInstance()->getIsBgSoundOnFromDataManager());
    EXPECT_FALSE(DataMgr::getInstance()->getIsSFXOnFromDataManager());
}

using DataMgrWrites = GameTest;

TEST_F(DataMgrWrites, EveryWriteIsFlushedAtOnce) {
    startPlay();
    DataMgr* data = DataMgr::getInstance();
    struct Write {
        const char* key;
        void (*apply)(DataMgr*);
    };
    // The lambdas capture nothing, which lets them be held as plain function pointers and take the
    // manager as an argument.
    const Write writes[] = {
        {"b_SFX", [](DataMgr* d) { d->setSFXOnOffAndSave(false); }},
        {"b_BgSound", [](DataMgr* d) { d->setBackgroundSoundOnOffAndSave(false); }},
        {"b_ach_cat", [](DataMgr* d) { d->saveAchievementsByEventNumber(9, true); }},
        {"bestscore", [](DataMgr* d) { d->saveBestScore(7); }},
    };
    for (const Write& write : writes) {
        const std::size_t before = traceSize();
        write.apply(data);
        const std::vector<std::string> lines = traceSince(before);
        // One write gives exactly two lines, the changed key and then the flush. A flush put off
        // to a later moment would leave one line.
        ASSERT_EQ(lines.size(), 2u) << write.key;
        EXPECT_NE(lines[0].find(std::string("\"key\":\"") + write.key + "\""), std::string::npos) << lines[0];
        EXPECT_NE(lines[1].find("store_flush"), std::string::npos) << lines[1];
    }
    EXPECT_FALSE(data->getIsSFXOnFromDataManager());
    EXPECT_FALSE(data->getIsBgSoundOnFromDataManager());
    EXPECT_TRUE(data->getAchievementsByEventNumberFromDataManager(9));
    // The neighbour of event 9 stays false, so the number was matched to its own flag.
    EXPECT_FALSE(data->getAchievementsByEventNumberFromDataManager(8));
    EXPECT_EQ(data->getBestScoreFromDataManager(), 0) << "saveBestScore leaves the memory copy alone";
}

TEST_F(DataMgrWrites, BestScoreIsHeldAt999) {
    startPlay();
    DataMgr* data = DataMgr::getInstance();
    std::size_t before = traceSize();
    data->setBestScoreAndSave(999);
    EXPECT_EQ(data->getBestScoreFromDataManager(), 999);
    std::vector<std::string> lines = traceSince(before);
    // Holds lines by reference, so after the new assignment further down it counts in the second
    // set of trace lines.
    auto count = [&lines](std::string_view text) {
        std::size_t n = 0;
        for (const std::string& line : lines)
            n += line.find(text) != std::string::npos;
        return n;
    };
    EXPECT_EQ(count("\"key\":\"bestscore\""), 1u);
    EXPECT_EQ(count("reportLeaderboardRank"), 1u);

    before = traceSize();
    // 1000 is over the limit and the score already stands at 999, so nothing changes and there is
    // neither a write nor a report.
    data->setBestScoreAndSave(1000);
    EXPECT_EQ(data->getBestScoreFromDataManager(), 999);
    lines = traceSince(before);
    // Without a closing quote the text matches both store and store_flush lines.
    EXPECT_EQ(count("\"ev\":\"store"), 0u);
    EXPECT_EQ(count("reportLeaderboardRank"), 0u);
}

TEST_F(DataMgrWrites, ResetClearsTheBestScoreOnly) {
    GameOptions options;
    // The flag is on and the sound switch is off, the opposite of their defaults, so a reset that
    // touched them would be seen.
    options.storeEntries = intEntry("bestscore", 20) + boolEntry("b_ach_courtLine", true) + boolEntry("b_SFX", false);
    startPlay(options);
    DataMgr* data = DataMgr::getInstance();
    const std::size_t before = traceSize();
    data->resetAllDataToInitial();
    EXPECT_EQ(data->getBestScoreFromDataManager(), 0);
    EXPECT_TRUE(data->getAchievementsByEventNumberFromDataManager(1));
    EXPECT_FALSE(data->getIsSFXOnFromDataManager());
    std::size_t reports = 0;
    for (const std::string& line : traceSince(before)) {
        reports += line.find("reportLeaderboardRank") != std::string::npos;
    }
    // Going back to 0 also sends the score to the leaderboard, once.
    EXPECT_EQ(reports, 1u);
    const std::string store = readFile(storePath());
    EXPECT_NE(store.find(R"(key="bestscore" type="int" value="0")"), std::string::npos) << store;
    EXPECT_NE(store.find(R"(key="b_ach_courtLine" type="bool" value="true")"), std::string::npos) << store;
    EXPECT_NE(store.find(R"(key="b_SFX" type="bool" value="false")"), std::string::npos) << store;
}

}  // namespace
