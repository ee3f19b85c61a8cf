// The input recording replaces its file as it goes: only a regular file or a new one. A
// device, a FIFO or a link at the path is refused before the run (in a window or headless),
// and left as it was; one planted during the session is refused at the next write.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "TestEnvironment.h"
#include "runtime/InputRecorder.h"

namespace robustness {

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

struct TargetCase {
    const char* name;
    const char* what;  // how the refusal names it
};

class RecordTargetTest : public ::testing::TestWithParam<TargetCase> {
protected:
    // Makes the case's kind of file at a path of its own; returns the path.
    fs::path plant(const std::string& name) {
        if (name == "device") {
            return "/dev/null";
        }
        const fs::path target = folder_.path() / "victim.txt";
        writeFile(target, "keep me\n");
        const fs::path path = folder_.path() / ("record-" + name);
        if (name == "fifo") {
            EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        } else if (name == "link") {
            fs::create_symlink(target, path);
        } else {
            fs::create_directory(path);
        }
        return path;
    }
    TemporaryFolder folder_{kFolderStem};
};

TEST_P(RecordTargetTest, IsRefusedBeforeTheWindowOpensAndLeftAlone) {
    const fs::path path = plant(GetParam().name);
    const fs::file_type before = fs::symlink_status(path).type();
    const fs::path log = folder_.path() / "game.log";
    // With the dummy video driver a window that did open would run until the timeout.
    for (const bool headless : {false, true}) {
        SCOPED_TRACE(headless ? "headless" : "window");
        std::vector<std::string> arguments{"/usr/bin/env",
                                           "SDL_VIDEODRIVER=dummy",
                                           "SDL_AUDIODRIVER=dummy",
                                           SKETCH_GAME_BINARY,
                                           "--mute",
                                           "--assets",
                                           SKETCH_ASSETS_DIR,
                                           "--data-dir",
                                           (folder_.path() / "data").string(),
                                           "--record-input",
                                           path.string()};
        if (headless) {
            arguments.insert(arguments.end(), {"--headless", "--frames", "600"});
        }
        const ExitStatus status = runToEnd(arguments, log.string(), 20s);
        EXPECT_TRUE(status.exited) << status.describe() << "\n" << readFile(log);
        EXPECT_EQ(status.code, 2) << readFile(log);
        EXPECT_NE(readFile(log).find("--record-input " + path.string() + ": " + GetParam().what), std::string::npos)
            << readFile(log);
        EXPECT_EQ(fs::symlink_status(path).type(), before);
        if (fs::exists(folder_.path() / "victim.txt")) {
            EXPECT_EQ(readFile(folder_.path() / "victim.txt"), "keep me\n");
        }
    }
}

const TargetCase kTargets[] = {
    {"device", "a character device, not a regular file"},
    {"fifo", "a FIFO, not a regular file"},
    {"link", "a symbolic link, not a regular file"},
    {"folder", "a folder, not a regular file"},
};

INSTANTIATE_TEST_SUITE_P(Targets, RecordTargetTest, ::testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecordTargetDuringPlayTest, ALinkPlantedAfterTheStartIsNotReplaced) {
    TemporaryFolder folder(kFolderStem);
    const fs::path path = folder.path() / "session.replay";
    const fs::path victim = folder.path() / "victim.txt";
    writeFile(victim, "keep me\n");
    engine::InputRecorder recorder(path.string());
    recorder.begin({});
    ASSERT_TRUE(fs::is_regular_file(path));
    fs::remove(path);
    fs::create_symlink(victim, path);
    recorder.command(10, engine::ScriptAction::Back);
    EXPECT_FALSE(recorder.finish(20));
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(readFile(victim), "keep me\n");
}

}  // namespace

}  // namespace robustness
