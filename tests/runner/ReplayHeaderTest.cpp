// The replay header: written and read back, refused with a reason when damaged, and applied
// to a headless run's command line where the command line leaves a gap.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "CommandLine.h"
#include "ReplaySettings.h"
#include "runtime/ReplayHeader.h"

namespace {

using engine::ReplayHeader;
using engine::ReplayHeaderStatus;

// The seed is above 2147483647, so it reads back right only through an unsigned or wider type. The
// size and language differ from those in ReplaySettingsTest::commandLine(), which lets the tests
// tell whose value won.
ReplayHeader sampleHeader() {
    return {"1.2.3", {1280, 720}, 2718281828u, "ko", {{"b_SFX", "bool", "false"}, {"bestscore", "int", "15"}}};
}

// A touch command follows the header, so the parser also has to stop at the first script line
// without calling it damage.
TEST(ReplayHeader, ReadsBackWhatItWrites) {
    const std::string text = engine::formatReplayHeader(sampleHeader()) + "310 down 960 280\n";
    ReplayHeader read;
    std::string reason;
    ASSERT_EQ(engine::parseReplayHeader(text, read, reason), ReplayHeaderStatus::Read) << reason;
    EXPECT_EQ(read, sampleHeader());
}

// Absent is a different answer from Damaged: an empty script is fine, and so is one that opens
// with an ordinary comment, though header lines start with # too.
TEST(ReplayHeader, APlainScriptHasNone) {
    ReplayHeader read;
    std::string reason;
    for (const char* script : {"", "310 down 960 280\n", "# press start\n310 down 960 280\n"}) {
        EXPECT_EQ(engine::parseReplayHeader(script, read, reason), ReplayHeaderStatus::Absent) << script;
    }
}

struct DamagedCase {
    const char* text;
    const char* named;  // what the reason must contain
};

class DamagedHeader : public testing::TestWithParam<DamagedCase> {};

// The good lines that follow the bad one leave no required field out, so the refusal is due to the
// bad line itself. They also make the repeat in one case: "# seed 5" is followed by "# seed 1",
// hence "given twice".
TEST_P(DamagedHeader, IsRefusedWithTheLineAndTheFault) {
    // A case starting with '!' is the whole file; any other is one bad line after the
    // first, before an otherwise complete header.
    const std::string_view given = GetParam().text;
    const std::string text = given.starts_with('!') ? std::string(given.substr(1))
                                                    : "# sketch-hoops replay 1\n" + std::string(given) +
                                                          "# version 1\n# size 8x8\n# seed 1\n# lang en\n";
    ReplayHeader read;
    std::string reason;
    EXPECT_EQ(engine::parseReplayHeader(text, read, reason), ReplayHeaderStatus::Damaged);
    EXPECT_NE(reason.find(GetParam().named), std::string::npos) << reason;
}

// Several cases sit right at a limit. 4294967296 is 2 to the 32nd, one more than a 32-bit seed can
// hold; 7681x4320 is one column over the largest window; 16384x16384 is 268435456 pixels against
// 33177600 for 7680x4320. The last case is a header that stops after its seed, so required lines
// are lacking.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedHeader,
                         testing::Values(DamagedCase{"!# sketch-hoops replay 2\n", "format 2"},
                                         DamagedCase{"!# sketch-hoops replay one\n", "line 1"},
                                         DamagedCase{"# size 0x720\n", "line 2: bad header line 'size 0x720'"},
                                         DamagedCase{"# size 99999x720\n", "size 99999x720"},
                                         DamagedCase{"# size 16384x16384\n", "window '16384x16384' has more pixels"},
                                         DamagedCase{"# size 7681x4320\n", "than the 7680x4320"},
                                         DamagedCase{"# seed 4294967296\n", "seed"},
                                         DamagedCase{"# seed 5\n", "'seed' is given twice"},
                                         DamagedCase{"# store bestscore int many\n", "store bestscore"},
                                         DamagedCase{"# store b_SFX bool maybe\n", "store b_SFX"},
                                         DamagedCase{"# colour blue\n", "unknown header line"},
                                         DamagedCase{"!# sketch-hoops replay 1\n# seed 1\n10 back\n", "lacks one of"}));

// What a header line quotes reaches a terminal or the page: short, and no byte of it raw.
TEST(ReplayHeader, AHostileLineIsQuotedShortAndEscaped) {
    // The second line holds a zero byte and needs its length of 11 spelled out, or the string
    // would end after "lang e". In the third, the count of 50000000 covers the text after "# ", of
    // which 40 characters are quoted.
    const std::pair<std::string, std::string> cases[] = {
        {"# colour \x1b]0;owned\x07\x1b[2J\n", "unknown header line 'colour \\x1b]0;owned\\x07\\x1b[2J'"},
        {std::string("# lang e\0n\n", 11), "bad header line 'lang e\\x00n'"},
        {"# " + std::string(50'000'000, 'q') + "\n",
         "unknown header line '" + std::string(40, 'q') + "...' (50000000 bytes)"},
    };
    for (const auto& [line, named] : cases) {
        ReplayHeader read;
        std::string reason;
        EXPECT_EQ(engine::parseReplayHeader("# sketch-hoops replay 1\n" + line, read, reason),
                  ReplayHeaderStatus::Damaged);
        // The failure message is cut to 200 characters, so that a reason quoting the huge line
        // whole would not flood the output.
        EXPECT_NE(reason.find(named), std::string::npos) << reason.substr(0, 200);
        EXPECT_LT(reason.size(), 200u);
        EXPECT_EQ(reason.find('\x1b'), std::string::npos);
        EXPECT_EQ(reason.find('\0'), std::string::npos);
    }
}

// Equal versions give an empty string, so the result doubles as the test for a mismatch.
TEST(ReplayHeader, AnotherVersionIsNamedWithBoth) {
    EXPECT_EQ(engine::describeVersionMismatch(sampleHeader(), "1.2.3"), "");
    const std::string mismatch = engine::describeVersionMismatch(sampleHeader(), "2.0.0");
    EXPECT_NE(mismatch.find("1.2.3"), std::string::npos);
    EXPECT_NE(mismatch.find("2.0.0"), std::string::npos);
}

class ReplaySettingsTest : public testing::Test {
protected:
    // Size, language and data folder hold values here, but their Given flags stay unset, so
    // apply() may replace them. A test that wants them kept sets the flags.
    desktop::CommandLine commandLine() const {
        desktop::CommandLine line;
        line.headless = true;
        line.scriptPath = "session.replay";
        line.size = {1920, 1080};
        line.language = "en";
        line.dataDir = "/players/own/progress";
        return line;
    }
    std::string text_ = engine::formatReplayHeader(sampleHeader()) + "310 down 960 280\n";
    desktop::ReplaySettings settings_;
    std::string error_;
};

// Without --data-dir the run gets a folder of its own holding the progress the session
// began with; the player's own is never touched.
TEST_F(ReplaySettingsTest, TheHeaderFillsWhatTheCommandLineLeavesOut) {
    desktop::CommandLine line = commandLine();
    ASSERT_TRUE(settings_.apply(line, text_, "1.2.3", error_)) << error_;
    EXPECT_EQ(line.size, (engine::Size{1280, 720}));
    EXPECT_EQ(line.seed, 2718281828u);
    EXPECT_EQ(line.language, "ko");
    // An assertion that ends the test, so the store file below is not looked for in the player's
    // folder.
    ASSERT_NE(line.dataDir, "/players/own/progress");
    std::ifstream store(line.dataDir + "/store.xml");
    std::stringstream contents;
    contents << store.rdbuf();
    EXPECT_NE(contents.str().find(R"(key="bestscore" type="int" value="15")"), std::string::npos) << contents.str();
}

TEST_F(ReplaySettingsTest, WhatTheCommandLineGivesWins) {
    desktop::CommandLine line = commandLine();
    // The seed has no such flag: it is empty until given, so setting it is enough.
    line.sizeGiven = line.languageGiven = line.dataDirGiven = true;
    line.seed = 7;
    ASSERT_TRUE(settings_.apply(line, text_, "1.2.3", error_)) << error_;
    EXPECT_EQ(line.size, (engine::Size{1920, 1080}));
    EXPECT_EQ(line.seed, 7u);
    EXPECT_EQ(line.language, "en");
    EXPECT_EQ(line.dataDir, "/players/own/progress");
}

// A version mismatch is a notice on stderr, not a failure: apply() still returns true. Capturing
// has to start before the call, or the notice is missed.
TEST_F(ReplaySettingsTest, AnotherVersionIsNamedAndTheReplayGoesOn) {
    desktop::CommandLine line = commandLine();
    testing::internal::CaptureStderr();
    EXPECT_TRUE(settings_.apply(line, text_, "9.9.9", error_));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("session.replay"), std::string::npos) << said;
    EXPECT_NE(said.find("recorded by sketch-hoops 1.2.3, this is sketch-hoops 9.9.9"), std::string::npos) << said;
}

// The message is built from outside in: the kind of file and its path from the command line, then
// the header line number, then the parser's reason.
TEST_F(ReplaySettingsTest, ADamagedHeaderIsNamedWithTheFile) {
    desktop::CommandLine line = commandLine();
    EXPECT_FALSE(settings_.apply(line, "# sketch-hoops replay 1\n# size big\n", "1.2.3", error_));
    EXPECT_EQ(error_, "script session.replay: replay header, line 2: bad header line 'size big'");
}

// The window's --replay plays recorded sessions only, and names its own file.
TEST_F(ReplaySettingsTest, AWindowsReplayMustBeARecordedSession) {
    desktop::CommandLine line = commandLine();
    line.headless = false;
    line.scriptPath.clear();
    line.replayPath = "bug.replay";
    // The same text is accepted for a headless run, as APlainScriptChangesNothing shows; with
    // headless off, a missing header is an error.
    EXPECT_FALSE(settings_.apply(line, "310 down 960 280\n", "1.2.3", error_));
    EXPECT_EQ(error_, "replay bug.replay: not a recorded session (its first line is not \"# sketch-hoops replay 1\")");
    // Still empty after a refusal; it gets a value once a header has been applied, as checked
    // further down.
    EXPECT_FALSE(settings_.recordedWindow());
    EXPECT_FALSE(settings_.apply(line, "# sketch-hoops replay 1\n# size big\n", "1.2.3", error_));
    EXPECT_EQ(error_, "replay bug.replay: replay header, line 2: bad header line 'size big'");
    ASSERT_TRUE(settings_.apply(line, text_, "1.2.3", error_)) << error_;
    EXPECT_EQ(settings_.recordedWindow(), (engine::Size{1280, 720}));
    // load() names the path it was passed, not line.replayPath, which still says bug.replay.
    EXPECT_FALSE(settings_.load(line, "/no/such/bug.replay", "1.2.3", error_));
    EXPECT_TRUE(error_.starts_with("replay /no/such/bug.replay: cannot be read")) << error_;
}

// Without a header apply() succeeds and leaves the command line alone: the seed stays empty and no
// separate data folder is chosen.
TEST_F(ReplaySettingsTest, APlainScriptChangesNothing) {
    desktop::CommandLine line = commandLine();
    ASSERT_TRUE(settings_.apply(line, "310 down 960 280\n", "1.2.3", error_));
    EXPECT_EQ(line.size, (engine::Size{1920, 1080}));
    EXPECT_FALSE(line.seed);
    EXPECT_EQ(line.dataDir, "/players/own/progress");
}

}  // namespace
