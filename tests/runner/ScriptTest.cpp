/*
 * Feeds script text to the parser and checks the commands that come out, or the line and reason
 * given when the text is refused. Good and bad lines sit in tables, and a loop gives each row a
 * fresh Script and ScriptError, so no row sees what an earlier one left. The last two tests also
 * go through loadScript, for a missing path, a folder and a file over the size limit.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "runtime/Script.h"

namespace {

using engine::ScriptAction;
using engine::ScriptCommand;

struct GoodLine {
    const char* text;
    ScriptCommand expected;
};

TEST(ScriptParser, ReadsEveryCommand) {
    // The last value of each command is its line number, 1 since each text is a single line. The
    // rows fix the less plain readings too: 1e2 is 100, a file name keeps its inner space, a
    // trailing comment goes together with the blanks before it, and tabs and outer blanks are
    // skipped.
    const GoodLine cases[] = {
        {"0 down 10 20", {0, ScriptAction::Down, {10, 20}, "", 1}},
        {"5 move 10.5 -3", {5, ScriptAction::Move, {10.5f, -3}, "", 1}},
        {"7 up 1e2 0", {7, ScriptAction::Up, {100, 0}, "", 1}},
        {"8 back", {8, ScriptAction::Back, {}, "", 1}},
        {"9 background", {9, ScriptAction::Background, {}, "", 1}},
        {"10 foreground", {10, ScriptAction::Foreground, {}, "", 1}},
        {"11 shot out/a b.png", {11, ScriptAction::Shot, {}, "out/a b.png", 1}},
        {"12 dump tree.json  # after the fade", {12, ScriptAction::Dump, {}, "tree.json", 1}},
        {"  13\tquit  ", {13, ScriptAction::Quit, {}, "", 1}},
    };
    for (const GoodLine& c : cases) {
        engine::Script script;
        engine::ScriptError error;
        ASSERT_TRUE(engine::parseScript(c.text, script, error)) << c.text << ": " << error.reason;
        // ASSERT, because commands[0] below must not be read from an empty list.
        ASSERT_EQ(script.commands.size(), 1u) << c.text;
        EXPECT_EQ(script.commands[0], c.expected) << c.text;
    }
}

TEST(ScriptParser, SkipsCommentsAndBlankLinesAndCountsThem) {
    engine::Script script;
    engine::ScriptError error;
    ASSERT_TRUE(engine::parseScript("# a comment\n\n   \n3 back\r\n# more\n4 quit", script, error));
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].line, 4);
    EXPECT_EQ(script.commands[1].line, 6);
}

TEST(ScriptParser, OrdersByFrameKeepingTheLineOrderWithinAFrame) {
    engine::Script script;
    engine::ScriptError error;
    // quit comes first in the text but belongs to frame 9, so it moves behind both commands of
    // frame 2. Those two must keep their order, or the touch would be lifted before it began.
    ASSERT_TRUE(engine::parseScript("9 quit\n2 down 1 1\n2 up 1 1\n", script, error));
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(script.commands[0].action, ScriptAction::Down);
    EXPECT_EQ(script.commands[1].action, ScriptAction::Up);
    EXPECT_EQ(script.commands[2].action, ScriptAction::Quit);
}

struct BadLine {
    // A std::string and not a char pointer, since one row holds a NUL byte in its middle and
    // another is built at run time.
    std::string text;
    int line;
    std::string reason;
};

TEST(ScriptParser, NamesTheLineAndTheReasonOfEveryBadLine) {
    using namespace std::string_literals;
    // The last frame is 4294967294: it passes on the first line of its row, and one more fails on
    // the second. Larger numbers, even past 64 bits, must give that same reason and not wrap round
    // to a small frame. Text quoted in a reason is made printable, and an overlong word is cut
    // short with its length given.
    const BadLine cases[] = {
        {"down 1 2", 1, "bad frame number 'down'"},
        {"-1 back", 1, "bad frame number '-1'"},
        {"1.5 back", 1, "bad frame number '1.5'"},
        {"0 back\n7", 2, "missing command after the frame number"},
        {"0 back\n\n# x\n3 jump", 4, "unknown command 'jump'"},
        {"3 down 10", 1, "down needs x and y"},
        {"3 move", 1, "move needs x and y"},
        {"3 up x 10", 1, "bad coordinate 'x'"},
        {"3 up 10 nan", 1, "bad coordinate 'nan'"},
        {"3 down 1 2 3", 1, "unexpected '3' after down x y"},
        {"3 back now", 1, "unexpected 'now' after back"},
        {"3 quit # ok\n4 quit 1", 2, "unexpected '1' after quit"},
        {"3 shot", 1, "shot needs a file name"},
        {"3 dump   # no file", 1, "dump needs a file name"},
        {"4294967294 quit\n4294967295 quit", 2, "frame number '4294967295' is past the last frame, 4294967294"},
        {"1000000000000 back", 1, "frame number '1000000000000' is past the last frame, 4294967294"},
        {"18446744073709551615 quit", 1, "frame number '18446744073709551615' is past the last frame, 4294967294"},
        {"99999999999999999999999 quit", 1,
         "frame number '99999999999999999999999' is past the last frame, 4294967294"},
        {"3 down 1 " + std::string(100000000, 'x'), 1,
         "bad coordinate 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...' (100000000 bytes)"},
        {"3 shot a\0b.png"s, 1, "shot file name 'a\\x00b.png' holds a NUL byte"},
        {"3 \x1b[2Jjump", 1, "unknown command '\\x1b[2Jjump'"},
    };
    for (const BadLine& c : cases) {
        engine::Script script;
        engine::ScriptError error;
        EXPECT_FALSE(engine::parseScript(c.text, script, error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_EQ(error.reason, c.reason) << c.text;
    }
}

TEST(ScriptParser, DescribesErrorsWithFileAndLine) {
    EXPECT_EQ(engine::describeScriptError("play.txt", {4, "unknown command 'jump'"}),
              "script play.txt:4: unknown command 'jump'");
    engine::Script script;
    engine::ScriptError error;
    EXPECT_FALSE(engine::loadScript("/nonexistent/play.txt", script, error));
    // No line belongs to a file that cannot be read, so the text has no number after the path,
    // unlike the one above.
    EXPECT_EQ(engine::describeScriptError("/nonexistent/play.txt", error),
              "script /nonexistent/play.txt: cannot be read");
    EXPECT_FALSE(engine::loadScript(::testing::TempDir(), script, error)) << "a folder is no script";
    EXPECT_EQ(error.reason, "cannot be read: is a folder");
}

// Far past any recorded session, and each line costs memory once read.
TEST(ScriptParser, ALongerScriptThanAnySessionIsRefused) {
    std::string lines;
    for (int i = 0; i < 1'000'000; ++i) {
        lines += "1 back\n";
    }
    engine::Script script;
    engine::ScriptError error;
    EXPECT_TRUE(engine::parseScript(lines, script, error)) << error.reason;
    EXPECT_EQ(script.commands.size(), 1'000'000u);
    // The limit itself is accepted; the first command beyond it is refused, and the error names
    // its line, 1000001.
    EXPECT_FALSE(engine::parseScript(lines + "2 back\n", script, error));
    EXPECT_EQ(error.line, 1'000'001);
    EXPECT_EQ(error.reason, "more than 1000000 commands, more than any session holds");

    const std::string path = ::testing::TempDir() + "huge.script";
    // 17 MiB is 17825792 bytes, over the limit of 16777216. The content is one long comment that
    // holds no commands, so only the size can be the reason. The unnamed stream closes the file at
    // the end of this statement, before loadScript opens it.
    std::ofstream(path) << std::string(17 * 1024 * 1024, '#');
    EXPECT_FALSE(engine::loadScript(path, script, error));
    EXPECT_EQ(error.reason, "cannot be read: larger than 16777216 bytes");
    std::remove(path.c_str());
}

}  // namespace
