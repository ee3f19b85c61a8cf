// What the runner writes (shots, dumps, the trace) either reaches its file whole or the run
// ends with an error code and a line naming the file: a full disk, /dev/full, a file-size
// limit (whose signal would otherwise kill the game outright).
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "TestEnvironment.h"
#include "WritingScript.h"

namespace robustness {

namespace {

using namespace std::chrono_literals;

struct OutputCase {
    const char* name;
    const char* script;     // %s: the output file
    bool asTrace;           // the output is the --trace file
    const char* fileLimit;  // "" or a `ulimit -f` in blocks of 512 bytes
};

class OutputErrorsTest : public ::testing::TestWithParam<OutputCase> {
protected:
    TemporaryFolder folder_{kFolderStem};
};

std::string shellQuoted(const std::string& text) { return "'" + text + "'"; }

TEST_P(OutputErrorsTest, AnOutputCutShortFailsTheRunAndIsNamed) {
    const OutputCase& output = GetParam();
    const std::string target = *output.fileLimit ? (folder_.path() / "out.file").string() : "/dev/full";
    const std::filesystem::path script = folder_.path() / "script.txt";
    std::string lines = "30 shot " + std::string(output.asTrace ? (folder_.path() / "ok.png").string() : "") + "\n";
    if (!output.asTrace) {
        char text[256];
        std::snprintf(text, sizeof text, output.script, target.c_str());
        lines = text;
    }
    writeFile(script, lines);
    std::string command = "exec " + shellQuoted(SKETCH_GAME_BINARY) + " --headless --size " + kSmallWindow +
                          " --mute --assets " + shellQuoted(SKETCH_ASSETS_DIR) + " --data-dir " +
                          shellQuoted((folder_.path() / "data").string()) + " --script " + shellQuoted(script.string());
    if (output.asTrace) {
        command += " --trace " + shellQuoted(target);
    }
    if (*output.fileLimit) {
        command = std::string("ulimit -f ") + output.fileLimit + "; " + command;
    }
    const std::filesystem::path log = folder_.path() / "game.log";
    const ExitStatus status = runToEnd({"/bin/sh", "-c", command}, log.string(), 60s);
    EXPECT_TRUE(status.exited) << status.describe() << "\n" << readFile(log);
    EXPECT_NE(status.code, 0) << readFile(log);
    EXPECT_NE(readFile(log).find("cannot write " + target), std::string::npos) << readFile(log);
}

const OutputCase kOutputs[] = {
    {"shot_on_a_full_disk", "30 shot %s\n", false, ""},
    {"dump_on_a_full_disk", "30 dump %s\n", false, ""},
    {"trace_on_a_full_disk", "", true, ""},
    {"shot_over_the_file_size_limit", "30 shot %s\n", false, "1"},
    {"trace_over_the_file_size_limit", "", true, "1"},
};

INSTANTIATE_TEST_SUITE_P(Outputs, OutputErrorsTest, ::testing::ValuesIn(kOutputs),
                         [](const auto& info) { return std::string(info.param.name); });

// The autoplay's summary and the help are what those runs are for.
TEST(StandardOutputTest, AFullStandardOutputFailsTheRunAndIsNamed) {
    TemporaryFolder folder(kFolderStem);
    const std::string game = shellQuoted(SKETCH_GAME_BINARY);
    const std::string runs[] = {
        game + " --headless --size " + kSmallWindow + " --mute --skip-drawing --assets " +
            shellQuoted(SKETCH_ASSETS_DIR) + " --data-dir " + shellQuoted((folder.path() / "data").string()) +
            " --autoplay --frames 30",
        game + " --help",
    };
    for (const std::string& run : runs) {
        SCOPED_TRACE(run);
        const std::filesystem::path log = folder.path() / "game.log";
        const ExitStatus status = runToEnd({"/bin/sh", "-c", "exec " + run + " >/dev/full"}, log.string(), 60s);
        EXPECT_TRUE(status.exited) << status.describe() << "\n" << readFile(log);
        EXPECT_NE(status.code, 0) << readFile(log);
        EXPECT_NE(readFile(log).find("cannot write the standard output"), std::string::npos) << readFile(log);
    }
}

}  // namespace

}  // namespace robustness
