// The share code of a recorded session: the same text back, much shorter than the text,
// and a clear refusal of anything else.
#include <gtest/gtest.h>

#include <string>

#include "runtime/ShareCode.h"

namespace {

// The inputs cover what is hard to pack: whole and fractional coordinates, a negative one, two
// events on the same step (512), and a step of 4294967296, which is 2^32 and would wrap to 0 in a
// 32-bit counter.
const std::string kRecorded =
    "# sketch-hoops replay 1\n# version 0.1.0\n# size 1280x720\n# seed 2718281828\n# lang en\n"
    "# store bestscore int 15\n"
    "206 down 640 186.5\n207 up 640 186.5\n290 down 1133 146\n291 move 1133.25 145.0625\n"
    "300 move 0.1 -3.3333333\n370 up 1133 146\n512 background\n512 foreground\n600 back\n"
    "4294967296 down 16000 9000\n4294967300 quit\n";

// Uses EXPECT and not ASSERT because gtest's ASSERT macros can only return from a void function.
// After a failed encode the decode still runs, and the caller's comparison reports the difference
// as well.
std::string roundTrip(const std::string& text) {
    std::string code, back, error;
    EXPECT_TRUE(engine::encodeShareCode(text, code, error)) << error;
    EXPECT_TRUE(engine::decodeShareCode(code, back, error)) << error;
    return back;
}

TEST(ShareCode, GivesBackTheVeryTextItWasMadeFrom) {
    // -0 equals 0 as a number, so a codec that compared or stored only the value would lose the
    // sign; comparing the text catches that.
    const std::string negativeZero = "# sketch-hoops replay 1\n5 down -0 3\n6 up 0 -0\n";
    // The empty text belongs here too: its code cannot be empty, since decoding an empty code is
    // refused in the last test.
    for (const std::string& text : {kRecorded, negativeZero, std::string("# sketch-hoops replay 1\n"), std::string()}) {
        EXPECT_EQ(roundTrip(text), text);
    }
}

// A minute of play, a press every second: the code is under half the text, and all
// of it is safe in a URL fragment.
TEST(ShareCode, IsShortAndUrlSafe) {
    std::string text = "# sketch-hoops replay 1\n# version 0.1.0\n# size 1280x720\n# seed 1\n# lang en\n";
    for (int second = 0; second < 60; ++second) {
        // Each release comes 40 steps after its press and before the next one, so steps keep
        // rising: second 1 gives 60 and 100, second 2 starts at 120.
        text += std::to_string(second * 60) + " down 1133 146\n" + std::to_string(second * 60 + 40) + " up 1133 146\n";
    }
    std::string code, error;
    ASSERT_TRUE(engine::encodeShareCode(text, code, error)) << error;
    EXPECT_LT(code.size() * 2, text.size()) << code.size() << " of " << text.size();
    EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos);
    EXPECT_EQ(roundTrip(text), text);
}

TEST(ShareCode, OnlyWhatTheRecorderWritesCanBeShared) {
    std::string code, error;
    // Each text strays from the recorder's form in one way, such as a trailing zero in 1.50, steps
    // going from 20 back to 10, a leading zero or a missing final newline. Accepting 1.50 as 1.5
    // would break the promise of giving the same text back.
    for (const char* text : {"10 shot a.png\n", "10 down 1.50 2\n", "10 down 1 2 3\n", "20 back\n10 back\n",
                             "010 back\n", "10 back", "10  back\n", "x back\n"}) {
        EXPECT_FALSE(engine::encodeShareCode(text, code, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(ShareCode, ADamagedOrForeignCodeIsRefused) {
    std::string code, back, error;
    ASSERT_TRUE(engine::encodeShareCode(kRecorded, code, error));
    struct Case {
        std::string code;
        const char* named;
    };
    // The second member is a word the error must contain, so a code refused for the wrong reason
    // fails too. The cut codes are made from a valid one, and the output must stay empty even when
    // decoding fails partway.
    for (const Case& bad : {Case{"", "format"}, Case{"AAAA", "format"}, Case{code + "!", "character"},
                            Case{code.substr(0, 10), "damaged"}, Case{code.substr(0, code.size() - 3), "damaged"},
                            Case{"AQ", "damaged"}, Case{"AQD_____________", "damaged"}}) {
        EXPECT_FALSE(engine::decodeShareCode(bad.code, back, error)) << bad.code;
        EXPECT_NE(error.find(bad.named), std::string::npos) << bad.code << ": " << error;
        EXPECT_TRUE(back.empty());
    }
}

}  // namespace
