/*
 * Checks the trace text to the byte: each event becomes one JSON object on a line of its own,
 * stamped with the frame last given to setFrame. The tests read the lines back from memory through
 * lines() and count(), or from the file the trace was opened on.
 */
#include <gtest/gtest.h>

#include "runtime/Trace.h"
#include "support/TemporaryFolder.h"

namespace {

TEST(Trace, WritesEachEventInItsExactShape) {
    engine::Trace trace("");
    trace.setFrame(42);
    trace.sfx("res/music/sfx/throw.mp3");
    trace.sfxStopAll();
    trace.music("pause", "res/music/background/bg_birds.mp3");
    trace.hostCall("reportLeaderboardRank");
    trace.achievementReport(3, true);
    trace.storeWrite("bestscore", "15");
    trace.storeWrite("b_SFX", "false");
    // Values come in as text and the trace picks their JSON form: 15 is written as a number, false
    // as a boolean, and anything like this one as a quoted string with its inner quotes escaped.
    trace.storeWrite("odd", "not \"a\" number");
    trace.storeFlush();
    trace.log("line with \\ and \n and \x01");
    trace.director("stopAnimation");
    trace.app("background");
    const std::vector<std::string> expected = {
        R"({"f":42,"ev":"sfx","file":"res/music/sfx/throw.mp3"})",
        R"({"f":42,"ev":"sfx_stop_all"})",
        R"({"f":42,"ev":"music","op":"pause","file":"res/music/background/bg_birds.mp3"})",
        R"({"f":42,"ev":"host","call":"reportLeaderboardRank"})",
        R"({"f":42,"ev":"host","call":"reportAchievement","event":3,"result":true})",
        R"({"f":42,"ev":"store","key":"bestscore","value":15})",
        R"({"f":42,"ev":"store","key":"b_SFX","value":false})",
        R"({"f":42,"ev":"store","key":"odd","value":"not \"a\" number"})",
        R"({"f":42,"ev":"store_flush"})",
        R"({"f":42,"ev":"log","text":"line with \\ and \n and \u0001"})",
        R"({"f":42,"ev":"director","op":"stopAnimation"})",
        R"({"f":42,"ev":"app","op":"background"})",
    };
    EXPECT_EQ(trace.lines(), expected);
    // The closing quote in the searched text keeps store_flush out, which leaves the three writes.
    EXPECT_EQ(trace.count("\"ev\":\"store\""), 3u);
}

TEST(Trace, FileGetsTheSameLinesAsMemory) {
    const std::string path = (test_support::programFolder() / "trace-file-test.jsonl").string();
    {
        // The trace has a block of its own so that it is gone, and its file complete, before the
        // file is read.
        engine::Trace trace(path);
        ASSERT_TRUE(trace.isFileOpen());
        // No frame has been set yet, so this event carries 0.
        trace.app("launch");
        trace.setFrame(7);
        trace.storeFlush();
    }
    FILE* file = std::fopen(path.c_str(), "r");
    ASSERT_NE(file, nullptr);
    char text[256] = {};
    const std::size_t read = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    EXPECT_EQ(std::string(text, read),
              "{\"f\":0,\"ev\":\"app\",\"op\":\"launch\"}\n{\"f\":7,\"ev\":\"store_flush\"}\n");
    std::remove(path.c_str());
}

TEST(Trace, UnwritableFileIsReported) {
    engine::Trace trace("/nonexistent-folder/trace.jsonl");
    // A path that cannot be opened does not stop the constructor, so a caller has to ask here.
    EXPECT_FALSE(trace.isFileOpen());
}

}  // namespace

namespace {

// An endless run keeps no line in memory when nothing reads them back.
TEST(Trace, WithoutKeepingLinesMemoryStaysEmpty) {
    engine::Trace trace("", false);
    for (int i = 0; i < 1000; ++i) {
        trace.log("line");
    }
    // With keeping turned off, an empty list or a count of 0 does not mean that nothing was
    // traced.
    EXPECT_TRUE(trace.lines().empty());
    EXPECT_EQ(trace.count("line"), 0u);
}

// A data folder's path may hold any bytes; the line must stay JSON (UTF-8 text).
TEST(Trace, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    engine::Trace trace("");
    // Each bad byte gets its own replacement: ff and fe one each, the cut-off e2 82 two, and ed a0
    // 80, an encoded surrogate, three. The valid pair c3 a9 passes unchanged.
    trace.log("/tmp/\xff\xfe/\xC3\xA9/\xE2\x82/\xED\xA0\x80 store");
    ASSERT_EQ(trace.lines().size(), 1u);
    // The middle piece is an ordinary literal, since a raw one would keep \xC3 as four characters.
    EXPECT_EQ(trace.lines()[0], R"({"f":0,"ev":"log","text":"/tmp/\ufffd\ufffd/)"
                                "\xC3\xA9"
                                R"(/\ufffd\ufffd/\ufffd\ufffd\ufffd store"})");
}

}  // namespace
