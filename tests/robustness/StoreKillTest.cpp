// The game is killed (SIGKILL) at random moments while it writes its progress often; after
// every kill its files must hold a state it flushed, and the next start must load them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <thread>

#include "ChildProcess.h"
#include "FlushedStates.h"
#include "SavedFiles.h"
#include "TestEnvironment.h"
#include "WritingScript.h"

namespace robustness {

namespace {

using namespace std::chrono_literals;

// Also the divisor of the trials: by default each chain makes 200 / 4 = 50 kills.
constexpr int kChains = 4;             // side by side, one data folder each
constexpr long kDefaultTrials = 200;   // in all chains together; SKETCH_KILL_TRIALS for more
constexpr int kRunsPerDataFolder = 3;  // kills in a row on one folder before a fresh one
constexpr int kScriptShots = 40;
constexpr auto kLongestRandomWait = 2500ms;
constexpr int kMostFlushesAwaited = 6;
constexpr auto kLongestWriteDelay = 3000us;
// Limits the checking start, and also how long killAt polls for flush lines before it kills
// anyway.
constexpr auto kRunTimeout = 60s;

enum class KillMoment { AtRandomTime, JustAfterAFlushBegan };

struct Counts {
    long trials = 0;
    long flushes = 0;
    long killedWhileWriting = 0;  // the file held the state before the last flush
};

// No store and a store without the entry both count as 0, so a first run can be compared like any
// other. Text that does not start with a number makes std::stoi throw.
int bestScoreOf(const std::optional<StoreValues>& values) {
    if (!values || !values->count("bestscore")) {
        return 0;
    }
    return std::stoi(values->at("bestscore"));
}

// An unreadable file is added to `problem` and skipped, so the result is the best of the readable
// ones. The caller must check `problem` as well as the score.
int bestOnLeaderboards(const std::filesystem::path& dataDir, std::string& problem) {
    int best = 0;
    for (const std::filesystem::path& file : savedFilesStartingWith(dataDir, "leaderboard")) {
        std::string why;
        const std::optional<std::vector<int>> scores = readLeaderboardFile(file, why);
        if (!scores) {
            problem += file.filename().string() + ": " + why + "; ";
            continue;
        }
        for (int score : *scores) {
            best = std::max(best, score);
        }
    }
    return best;
}

// Each chain is one test with its own fixture, hence its own folder, random numbers and counts.
// killedRun compares the files before and after one kill with the states in the trace;
// nextStartLoads then checks that a normal start accepts the result.
class StoreKillTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        scriptPath_ = folder_.path() / "writing.txt";
        writeFile(scriptPath_, writingScript(kScriptShots));
        // A different seed for each chain, the same on every run: chain 0 gets 17, chain 1 gets
        // 7936.
        rng_.seed(static_cast<unsigned>(GetParam()) * 7919u + 17u);
    }

    std::vector<std::string> gameArguments(const std::filesystem::path& dataDir, const std::filesystem::path& trace,
                                           std::vector<std::string> extra) const {
        std::vector<std::string> arguments{SKETCH_GAME_BINARY, "--headless", "--size",         kSmallWindow,
                                           "--mute",           "--data-dir", dataDir.string(), "--assets",
                                           SKETCH_ASSETS_DIR,  "--trace",    trace.string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return arguments;
    }

    void killAt(ChildProcess& game, KillMoment moment, const std::filesystem::path& trace) {
        if (moment == KillMoment::AtRandomTime) {
            const auto wait = std::uniform_int_distribution<long>(0, kLongestRandomWait.count())(rng_);
            game.waitFor(std::chrono::milliseconds(wait));
        } else {
            const int flushes = std::uniform_int_distribution<int>(1, kMostFlushesAwaited)(rng_);
            const auto deadline = std::chrono::steady_clock::now() + kRunTimeout;
            // Polls the trace until it shows the drawn number of flushes, 1 to 6. A game that ends
            // early or a passed deadline also stops the loop, so a game that never flushes cannot
            // hang the test.
            while (!game.hasEnded() && std::chrono::steady_clock::now() < deadline &&
                   countOf(readFile(trace), "\"store_flush\"") < flushes) {
                std::this_thread::sleep_for(100us);
            }
            // Somewhere inside the write that the flush line announced, or just after it.
            const auto delay = std::uniform_int_distribution<long>(0, kLongestWriteDelay.count())(rng_);
            const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(delay);
            // Spins instead of sleeping: a sleep may overrun, which matters when the whole delay
            // is at most 3 ms.
            while (std::chrono::steady_clock::now() < until) {
            }
        }
        game.kill();
    }

    static long countOf(const std::string& text, const std::string& needle) {
        long count = 0;
        for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
            ++count;
        }
        return count;
    }

    // One start of the game on `dataDir`, killed at `moment`; false after a failure.
    bool killedRun(const std::filesystem::path& dataDir, KillMoment moment, int run) {
        const std::filesystem::path store = dataDir / "store.xml";
        const std::filesystem::path trace = folder_.path() / "trace.jsonl";
        std::string problem;
        // No value means that the folder has no store yet, which is a valid starting state and not
        // a problem.
        const std::optional<StoreValues> before =
            std::filesystem::exists(store) ? readStoreFile(store, problem) : std::nullopt;
        const int leaderboardBefore = bestOnLeaderboards(dataDir, problem);
        const std::string context = "run " + std::to_string(run) + " on " + dataDir.filename().string() +
                                    " (started from " + describe(before) + ")";

        // A run killed before it opened its trace must not be judged by the last one's.
        std::filesystem::remove(trace);
        ExitStatus status;
        {
            // The block ends the child's lifetime before any file is judged; the wait inside it
            // makes sure that the game no longer writes to the trace or the store.
            ChildProcess game(
                gameArguments(dataDir, trace, {"--script", scriptPath_.string(), "--seed", std::to_string(run)}),
                (folder_.path() / "game.log").string());
            killAt(game, moment, trace);
            status = game.wait();
        }
        EXPECT_TRUE(status.code == SIGKILL || (status.exited && status.code == 0))
            << context << ": the game ended by " << status.describe() << "\n"
            << readFile(folder_.path() / "game.log");

        const std::string traceText = readFile(trace);
        EXPECT_EQ(traceText.find("unusable"), std::string::npos) << context << ": the start did not load the store";
        // The list opens with the state before the run, followed by one for each flush, so three
        // flushes give four states.
        const std::vector<std::optional<StoreValues>> states = flushedStates(before, traceText);
        const std::vector<std::optional<StoreValues>> possible = statesPossibleAfterKill(states);
        const std::optional<StoreValues> after =
            std::filesystem::exists(store) ? readStoreFile(store, problem) : std::nullopt;

        EXPECT_TRUE(problem.empty()) << context << ": " << problem;
        // Optionals are compared whole: a missing store passes only if "no store" is itself among
        // the possible states.
        EXPECT_NE(std::find(possible.begin(), possible.end(), after), possible.end())
            << context << ": the store holds " << describe(after) << ", no state flushed last ("
            << describe(possible.back()) << ") or before it";
        EXPECT_GE(bestScoreOf(after), bestScoreOf(before)) << context << ": the best score went down";
        EXPECT_GE(bestOnLeaderboards(dataDir, problem), leaderboardBefore)
            << context << ": the leaderboard lost a score";
        // Checked a second time because reading the leaderboards after the kill, just above, may
        // have added a problem.
        EXPECT_TRUE(problem.empty()) << context << ": " << problem;
        EXPECT_TRUE(setAsideFiles(dataDir).empty()) << context << ": a file was set aside as damaged";

        counts_.trials++;
        counts_.flushes += static_cast<long>(states.size()) - 1;
        // Counted only if the last two states differ. With states A, B, C and B on disk the last
        // write was cut off; with A, B, B the file cannot tell.
        if (states.size() >= 2 && after == states[states.size() - 2] && after != states.back()) {
            counts_.killedWhileWriting++;
        }
        // Turns failed expectations, which do not stop the function, into a result that ends the
        // chain with the evidence still fresh.
        return !::testing::Test::HasFailure();
    }

    // The start after the last kill loads what was left, without setting anything aside.
    bool nextStartLoads(const std::filesystem::path& dataDir) {
        // Trace and log have names of their own, so this start does not overwrite those of the
        // last killed run.
        const std::filesystem::path trace = folder_.path() / "check.jsonl";
        const ExitStatus status = runToEnd(gameArguments(dataDir, trace, {"--frames", "2"}),
                                           (folder_.path() / "check.log").string(), kRunTimeout);
        EXPECT_TRUE(status.exited && status.code == 0) << "the start after the kills ended by " << status.describe();
        EXPECT_EQ(readFile(trace).find("unusable"), std::string::npos) << readFile(trace);
        EXPECT_TRUE(setAsideFiles(dataDir).empty()) << "a file was set aside as damaged";
        return !::testing::Test::HasFailure();
    }

    TemporaryFolder folder_{kFolderStem};
    std::filesystem::path scriptPath_;
    std::mt19937 rng_;
    Counts counts_;
};

TEST_P(StoreKillTest, ProgressSurvivesKillsAtRandomMoments) {
    const long trials = environmentNumber("SKETCH_KILL_TRIALS", kDefaultTrials) / kChains;
    // Only the inner loop advances `run`, so folders are named after their first run: data-0,
    // data-3 and so on. With 50 trials the last one, data-48, gets just two kills.
    for (long run = 0; run < trials;) {
        const std::filesystem::path dataDir = folder_.path() / ("data-" + std::to_string(run));
        for (int inFolder = 0; inFolder < kRunsPerDataFolder && run < trials; ++inFolder, ++run) {
            // Even runs are killed at a random time, odd ones near a flush. As three runs share a
            // folder, the order alternates from folder to folder.
            const KillMoment moment = run % 2 ? KillMoment::JustAfterAFlushBegan : KillMoment::AtRandomTime;
            if (!killedRun(dataDir, moment, static_cast<int>(run))) {
                return;
            }
        }
        if (!nextStartLoads(dataDir)) {
            return;
        }
        // Reached only when all checks passed.
        std::filesystem::remove_all(dataDir);
    }
    std::printf("chain %d: %ld kills, %ld flushes seen, %ld kills during a write\n", GetParam(), counts_.trials,
                counts_.flushes, counts_.killedWhileWriting);
    RecordProperty("kills", static_cast<int>(counts_.trials));
    RecordProperty("flushes", static_cast<int>(counts_.flushes));
    RecordProperty("killsDuringWrite", static_cast<int>(counts_.killedWhileWriting));
}

// The end of the range is excluded, so the parameters are 0 to 3 and the names chain0 to chain3.
INSTANTIATE_TEST_SUITE_P(Chains, StoreKillTest, ::testing::Range(0, kChains),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "chain" + std::to_string(info.param);
                         });

}  // namespace

}  // namespace robustness
