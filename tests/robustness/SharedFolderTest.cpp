// Several games started on one data folder: one keeps it, every other says so and ends
// without writing; killed at random moments, the folder never holds an empty or torn file.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <random>
#include <thread>

#include "ChildProcess.h"
#include "SavedFiles.h"
#include "TestEnvironment.h"
#include "WritingScript.h"

namespace robustness {

namespace {

using namespace std::chrono_literals;

constexpr int kInstances = 4;
constexpr long kDefaultTrials = 24;  // SKETCH_SHARED_FOLDER_TRIALS for more
// Each wait is drawn from 0 to 2500 ms, both ends included. The games are waited for one after the
// other, so the last of four can run for about 4 * 2500 = 10000 ms, and the script has to last
// longer than that.
constexpr long kLongestWaitMs = 2500;
constexpr auto kRunTimeout = 60s;
constexpr const char* kHeldLine = "another game is running on the data folder";

class SharedFolderTest : public ::testing::Test {
protected:
    // Long enough to outlast every wait below on a fast machine: the games are killed, not finished.
    SharedFolderTest() { writeFile(script_, writingScript(400)); }

    // Returns while the game is still running, so that several can be started before any is waited
    // for. Each instance has its own log, which keeps one game's refusal from being read as
    // another's.
    std::unique_ptr<ChildProcess> start(const std::filesystem::path& dataDir, int instance,
                                        std::vector<std::string> extra = {}) const {
        std::vector<std::string> arguments{SKETCH_GAME_BINARY, "--headless",     "--size",   kSmallWindow,     "--mute",
                                           "--data-dir",       dataDir.string(), "--assets", SKETCH_ASSETS_DIR};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return std::make_unique<ChildProcess>(arguments, logOf(instance).string());
    }
    std::filesystem::path logOf(int instance) const {
        return folder_.path() / ("game-" + std::to_string(instance) + ".log");
    }

    // Every saved file of the folder is whole.
    static void expectWholeFiles(const std::filesystem::path& dataDir, const std::string& context) {
        std::string problem;
        // A game killed before its first write leaves no store, so a missing file passes; one that
        // exists must parse as a whole.
        if (std::filesystem::exists(dataDir / "store.xml")) {
            EXPECT_TRUE(readStoreFile(dataDir / "store.xml", problem)) << context << ": store.xml: " << problem;
        }
        for (const std::filesystem::path& file : savedFilesStartingWith(dataDir, "leaderboard")) {
            EXPECT_TRUE(readLeaderboardFile(file, problem)) << context << ": " << file.filename() << ": " << problem;
        }
        EXPECT_TRUE(setAsideFiles(dataDir).empty()) << context << ": a file was set aside as damaged";
    }

    // Must stay declared before script_, whose initializer uses its path; the constructor body
    // then writes the script into the folder.
    TemporaryFolder folder_{kFolderStem};
    std::filesystem::path script_ = folder_.path() / "writing.txt";
};

TEST_F(SharedFolderTest, ASecondGameOnAFolderInUseSaysSoAndEndsWithoutWriting) {
    const std::filesystem::path dataDir = folder_.path() / "data";
    auto first = start(dataDir, 0, {"--script", script_.string()});
    // Nothing signals that the first game has taken the folder, so this pause gives it time to do
    // so before the second one starts.
    std::this_thread::sleep_for(500ms);
    ASSERT_FALSE(first->hasEnded()) << readFile(logOf(0));
    // Two frames only: a game that was wrongly let in would soon end with code 0, which the check
    // for code 1 tells apart from a refusal.
    const ExitStatus second = runToEnd({SKETCH_GAME_BINARY, "--headless", "--mute", "--data-dir", dataDir.string(),
                                        "--assets", SKETCH_ASSETS_DIR, "--frames", "2"},
                                       logOf(1).string(), kRunTimeout);
    EXPECT_TRUE(second.exited && second.code == 1) << second.describe();
    const std::string said = readFile(logOf(1));
    EXPECT_NE(said.find(kHeldLine), std::string::npos) << said;
    EXPECT_NE(said.find(dataDir.string()), std::string::npos) << "the line names the folder: " << said;
    EXPECT_FALSE(first->hasEnded()) << "the first game plays on";
    first->kill();
    // The folder counts as free only once the first process is really gone, so the wait has to
    // come before the next start.
    first->wait();
    // Once the first has gone, the folder is free again.
    const ExitStatus later = runToEnd({SKETCH_GAME_BINARY, "--headless", "--mute", "--data-dir", dataDir.string(),
                                       "--assets", SKETCH_ASSETS_DIR, "--frames", "2"},
                                      logOf(2).string(), kRunTimeout);
    EXPECT_TRUE(later.exited && later.code == 0) << later.describe() << readFile(logOf(2));
}

TEST_F(SharedFolderTest, GamesStartedTogetherAndKilledAtRandomLeaveWholeFiles) {
    const long trials = environmentNumber("SKETCH_SHARED_FOLDER_TRIALS", kDefaultTrials);
    // The fixed seed repeats the sequence of waits, though not the exact moment in the game at
    // which a kill lands.
    std::mt19937 rng(4242);
    long refused = 0;
    for (long trial = 0; trial < trials && !HasFailure(); ++trial) {
        // Three trials in a row share a folder: 0, 1 and 2 use data-0, 3 starts data-1. The second
        // and third therefore start from what earlier kills left behind.
        const std::filesystem::path dataDir = folder_.path() / ("data-" + std::to_string(trial / 3));
        const std::string context = "trial " + std::to_string(trial);
        std::vector<std::unique_ptr<ChildProcess>> games;
        for (int i = 0; i < kInstances; ++i) {
            // All games are started before the first wait, so they compete for the folder and any
            // of them may win it.
            games.push_back(start(dataDir, i, {"--script", script_.string(), "--seed", std::to_string(trial)}));
        }
        for (int i = 0; i < kInstances; ++i) {
            games[i]->waitFor(std::chrono::milliseconds(std::uniform_int_distribution<long>(0, kLongestWaitMs)(rng)));
            games[i]->kill();
            const ExitStatus status = games[i]->wait();
            // Exit code 1 alone could be another error, so the log must also hold the refusal
            // line.
            const bool wasRefused =
                status.exited && status.code == 1 && readFile(logOf(i)).find(kHeldLine) != std::string::npos;
            refused += wasRefused;
            // Three ends are accepted: killed by the signal, refused, or finished by itself before
            // the kill.
            EXPECT_TRUE(status.code == SIGKILL || wasRefused || (status.exited && status.code == 0))
                << context << ", game " << i << ": " << status.describe() << "\n"
                << readFile(logOf(i));
            EXPECT_EQ(readFile(logOf(i)).find("Cannot write"), std::string::npos)
                << context << ": " << readFile(logOf(i));
        }
        // Checked only after every game has been waited for, so no writer is still changing the
        // files.
        expectWholeFiles(dataDir, context);
    }
    std::printf("%ld trials of %d games on one folder, %ld starts refused\n", trials, kInstances, refused);
    RecordProperty("trials", static_cast<int>(trials));
}

}  // namespace

}  // namespace robustness
