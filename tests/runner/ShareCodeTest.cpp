// The share code of a recorded session: the same text back, much shorter than the text,
// and a clear refusal of anything else.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/FloatText.h"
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

// A touch given as exact floats, as the recorder's floats that are no whole sixteenth are.
TEST(ShareCode, ExactFloatsComeBackAsTheRecorderSpellsThem) {
    std::string back, error;
    ASSERT_TRUE(engine::decodeShareCode("AQCAAAAAgD8AAIA_", back, error)) << error;
    EXPECT_EQ(back, "0 down 1 1\n");
}

TEST(ShareCode, ADamagedOrForeignCodeIsRefused) {
    std::string code, back, error;
    ASSERT_TRUE(engine::encodeShareCode(kRecorded, code, error));
    struct Case {
        std::string code;
        const char* named;
    };
    for (const Case& bad : {Case{"", "format"}, Case{"AAAA", "format"}, Case{code + "!", "character"},
                            Case{code.substr(0, 10), "damaged"}, Case{code.substr(0, code.size() - 3), "damaged"},
                            Case{"AQ", "damaged"}, Case{"AQD_____________", "damaged"},
                            // a touch at the subnormal float 1e-45, which no script reads
                            Case{"AQCAAAEAAAABAAAA", "damaged"}}) {
        EXPECT_FALSE(engine::decodeShareCode(bad.code, back, error)) << bad.code;
        EXPECT_NE(error.find(bad.named), std::string::npos) << bad.code << ": " << error;
        EXPECT_TRUE(back.empty());
    }
}

std::string spelled(float value) {
    char digits[engine::kFloatTextCapacity];
    return std::string(digits, engine::formatFloat(value, digits));
}

// Points in sixteenths of a pixel come back in the recorder's spelling (the decoder writes
// those texts without trying digit counts): every fraction, both signs, at whole pixels on
// both sides of each power of two up to beyond any screen's width, and a far one.
TEST(ShareCode, EverySixteenthComesBackAsTheRecorderSpellsIt) {
    std::string text = "# sketch-hoops replay 1\n";
    int frame = 0;
    for (int whole : {0, 1, 2, 9, 10, 99, 100, 999, 1000, 2402, 9999, 10000, 99999, 100000, 1000000}) {
        for (int power = 1; power <= (1 << 21); power *= 2) {
            for (int pixel : {whole, power - 1, power}) {
                for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
                    const float x = static_cast<float>(pixel) + static_cast<float>(sixteenth) / 16;
                    text += std::to_string(frame++) + " move " + spelled(x) + " " + spelled(-x) + "\n";
                }
            }
        }
    }
    EXPECT_EQ(roundTrip(text), text);
}

// `count` presses of the ball button on a phone, each held 80 frames by a finger that keeps moving.
std::string holds(int count) {
    std::string text = "# sketch-hoops replay 1\n# version 0.1.0\n# size 2402x1081\n# seed 1\n# lang en\n";
    for (unsigned long hold = 0, frame = 0; hold < static_cast<unsigned long>(count); ++hold, frame += 200) {
        text += std::to_string(frame) + " down 2100.5 300.25\n";
        for (unsigned long step = 1; step <= 40; ++step) {
            text += std::to_string(frame + 2 * step) + " move " + std::to_string(2100 + step % 5) + ".5 " +
                    std::to_string(300 + step % 3) + "\n";
        }
        text += std::to_string(frame + 82) + " up 2101 301\n";
    }
    return text;
}

// A link holds a thousand such presses, more than hours of play, and decodes them at
// once; a longer session is not offered, and a longer code is refused before any decoding.
TEST(ShareCode, ALinkIsBoundedToWhatARealSessionNeeds) {
    std::string code, back, error;
    const std::string text = holds(1000);
    ASSERT_TRUE(engine::encodeShareCode(text, code, error)) << error;
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(engine::decodeShareCode(code, back, error)) << error;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(250)) << "a long code decodes fast";
    EXPECT_EQ(back, text);

    EXPECT_FALSE(engine::encodeShareCode(holds(1300), code, error));
    EXPECT_NE(error.find("too long to share"), std::string::npos) << error;
    EXPECT_TRUE(code.empty());
    const std::string tooLong(engine::kMaxShareCodeLength + 1, 'A');
    EXPECT_FALSE(engine::decodeShareCode(tooLong, back, error));
    EXPECT_NE(error.find("longer than any game"), std::string::npos) << error;
}

}  // namespace
