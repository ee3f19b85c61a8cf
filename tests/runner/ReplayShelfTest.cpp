// The shelf of the latest sessions' replays: each session a new numbered file, the oldest
// removed beyond the limit, other files left alone, and a write only when there is more.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/ReplayShelf.h"

namespace {

namespace fs = std::filesystem;

class ReplayShelfTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder. The folder is cleared but not created, so the shelf has to make it when it first
        // keeps something.
        folder_ = fs::path(::testing::TempDir()) / ("replay-shelf-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::vector<std::string> names() const {
        std::vector<std::string> found;
        // The iterator's order is unspecified, hence the sort; the zero-padded numbers make the
        // order of names the order of sessions.
        for (const auto& entry : fs::directory_iterator(folder_))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }
    static std::string contents(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder_;
};

TEST_F(ReplayShelfTest, EachSessionGetsTheNextNumberAndTheOldestGo) {
    for (int session = 1; session <= 7; ++session) {
        // A new shelf object stands for a new session and takes its number from what the folder
        // already holds. With a limit of 3, the seventh session leaves 5, 6 and 7.
        engine::ReplayShelf shelf(folder_.string(), 3);
        EXPECT_TRUE(shelf.keep("# session " + std::to_string(session) + "\n"));
    }
    EXPECT_EQ(names(),
              (std::vector<std::string>{"session-000005.replay", "session-000006.replay", "session-000007.replay"}));
    EXPECT_EQ(contents((folder_ / "session-000007.replay").string()), "# session 7\n");
    EXPECT_EQ(engine::ReplayShelf::newest(folder_.string()), (folder_ / "session-000007.replay").string());
    // A folder that does not exist gives an empty path, not an exception.
    EXPECT_EQ(engine::ReplayShelf::newest((folder_ / "none").string()), "");
}

TEST_F(ReplayShelfTest, ASessionThatKeepsNothingLeavesTheShelfAsItWas) {
    // The limit is 1, so the idle shelf below would cost this file its place if merely creating a
    // shelf made room for a new session.
    engine::ReplayShelf(folder_.string(), 1).keep("# first\n");
    { engine::ReplayShelf idle(folder_.string(), 1); }
    EXPECT_EQ(names(), std::vector<std::string>{"session-000001.replay"});
}

TEST_F(ReplayShelfTest, OtherFilesAreLeftAlone) {
    fs::create_directories(folder_);
    // Each name resembles a session file but fails to be one: no digits, a letter after the
    // digits, or a further suffix. None of them uses up a number or falls to the limit of 1, so
    // four files and the new one make five.
    for (const char* name : {"notes.txt", "session-.replay", "session-12x.replay", "session-000001.replay.tmp"}) {
        std::ofstream(folder_ / name) << "x";
    }
    engine::ReplayShelf shelf(folder_.string(), 1);
    ASSERT_TRUE(shelf.keep("# a\n"));
    EXPECT_EQ(fs::path(shelf.path()).filename(), "session-000001.replay");
    EXPECT_EQ(names().size(), 5u);
}

TEST_F(ReplayShelfTest, WritesOnlyWhenTheReplayGrew) {
    engine::ReplayShelf shelf(folder_.string());
    ASSERT_TRUE(shelf.keep("# a\n"));
    // With the file deleted behind the shelf's back, a second write would show by its return.
    fs::remove(shelf.path());
    EXPECT_TRUE(shelf.keep("# a\n"));
    EXPECT_FALSE(fs::exists(shelf.path())) << "the same text is not written again";
    // keep takes the whole replay, not just the addition, and the file ends up holding both lines.
    EXPECT_TRUE(shelf.keep("# a\n1 back\n"));
    EXPECT_EQ(contents(shelf.path()), "# a\n1 back\n");
}

TEST_F(ReplayShelfTest, AFolderItCannotUseIsNamedAndNothingIsWritten) {
    // An ordinary file at the folder's path makes it impossible to create the folder there.
    std::ofstream(folder_) << "a file where the folder should be";
    ::testing::internal::CaptureStderr();
    engine::ReplayShelf shelf(folder_.string());
    EXPECT_FALSE(shelf.keep("# a\n"));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(folder_.string()), std::string::npos);
    fs::remove(folder_);
}

}  // namespace
