// A replay run headless without --data-dir keeps the progress it began with in a temporary
// folder of its own; Ctrl-C or a kill ends the run by that signal and leaves no folder.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "ChildProcess.h"
#include "TestEnvironment.h"
#include "WritingScript.h"

namespace robustness {

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A default-made iterator is the end, so the two are equal when there is no first entry.
bool isEmpty(const fs::path& folder) { return fs::directory_iterator(folder) == fs::directory_iterator(); }

class InterruptedReplayTest : public ::testing::TestWithParam<int> {};

TEST_P(InterruptedReplayTest, EndsByTheSignalAndRemovesItsFolder) {
    TemporaryFolder folder(kFolderStem);
    const fs::path temporary = folder.path() / "tmp";
    fs::create_directory(temporary);
    const fs::path replay = folder.path() / "long.replay";
    // The quit is set so far off, at 4000000000, that the run cannot end by itself before the
    // signal. The store line is the progress it begins with.
    writeFile(replay, "# sketch-hoops replay 1\n# version " SKETCH_VERSION
                      "\n# size 480x270\n# seed 1\n# lang en\n"
                      "# store bestscore int 7\n4000000000 quit\n");
    // env sets TMPDIR for the game alone and then becomes the game in the same process, so the
    // signal sent below reaches the game itself.
    ChildProcess game({"/usr/bin/env", "TMPDIR=" + temporary.string(), SKETCH_GAME_BINARY, "--headless", "--mute",
                       "--skip-drawing", "--assets", SKETCH_ASSETS_DIR, "--script", replay.string()},
                      (folder.path() / "game.log").string());
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // The new folder shows that the run has begun; a game that ends early stops the wait too, and
    // the check below then prints its log.
    while (isEmpty(temporary) && !game.hasEnded() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_FALSE(isEmpty(temporary)) << "the run made no folder of its own\n" << readFile(folder.path() / "game.log");
    std::this_thread::sleep_for(300ms);  // well into the run
    game.signal(GetParam());
    const std::optional<ExitStatus> status = game.waitFor(30s);
    ASSERT_TRUE(status) << "the run went on after the signal";
    // Catching the signal and calling exit() would not do: the status must be a death by that very
    // signal.
    EXPECT_FALSE(status->exited) << status->describe();
    EXPECT_EQ(status->code, GetParam()) << status->describe();
    // The message is built only on failure, when there is at least one entry to name.
    EXPECT_TRUE(isEmpty(temporary)) << fs::directory_iterator(temporary)->path();
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptedReplayTest, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return std::string(info.param == SIGINT ? "sigint" : "sigterm"); });

}  // namespace

}  // namespace robustness
