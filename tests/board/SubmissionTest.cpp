/*
 * Checks how a submitted body is read and how a game gets its key. A table of bodies, one good and
 * the others damaged or too large, goes through board::readSubmission, and each row names the
 * fault expected and a piece of its reason. A failing row made with body spoils a single part, so
 * the fault can come only from that part. The key test instead edits one replay and compares what
 * board::gameKey gives.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameKey.h"
#include "Submission.h"
#include "runtime/ShareCode.h"

namespace {

// Forty characters, inside the 32 to 128 the reader asks for, so a row can go wrong on its other
// parts alone.
const std::string kSecret(40, 'k');
const std::string kReplay =
    "# sketch-hoops replay 1\n# version 0.1.0\n# size 1280x720\n# seed 7\n# lang en\n"
    "300 down 640 140\n301 up 640 140\n900 down 1100 100\n960 up 1100 100\n2000 quit\n";

// EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
// value.
std::string codeOf(const std::string& replay) {
    std::string code;
    std::string error;
    EXPECT_TRUE(engine::encodeShareCode(replay, code, error)) << error;
    return code;
}

// Nothing is escaped here: a quote or backslash in an argument would break the JSON and change
// which fault the row meets.
std::string body(const std::string& name, const std::string& player, const std::string& replay) {
    return R"({"name":")" + name + R"(","player":")" + player + R"(","replay":")" + replay + R"("})";
}

struct BodyCase {
    std::string label;
    std::string body;
    board::SubmissionFault fault;
    std::string reason;  // a part of the reason given
};

// GoogleTest finds this by argument-dependent lookup, so a failing row is shown by its label and
// not by the bytes of the struct.
void PrintTo(const BodyCase& c, std::ostream* out) { *out << c.label; }

class SubmissionTest : public testing::TestWithParam<BodyCase> {};

TEST_P(SubmissionTest, NamesWhatIsWrong) {
    const BodyCase& c = GetParam();
    board::Submission submission;
    const board::SubmissionCheck check = board::readSubmission(c.body, submission);
    EXPECT_EQ(check.fault, c.fault) << c.label << ": " << check.reason;
    EXPECT_NE(check.reason.find(c.reason), std::string::npos) << c.label << ": " << check.reason;
}

// Sizes are picked to meet one limit each: 70000 letters still fit in a body, while 100 * 1024
// spaces do not. The SQL row adds 20 characters to the 40 of kSecret, so its length is fine and
// only its characters are refused.
INSTANTIATE_TEST_SUITE_P(
    Bodies, SubmissionTest,
    testing::Values(
        BodyCase{"good", body("Jun", kSecret, codeOf(kReplay)), board::SubmissionFault::None, ""},
        BodyCase{"not json", "{name: 1", board::SubmissionFault::Malformed, "not a JSON object"},
        BodyCase{"array", "[1,2]", board::SubmissionFault::Malformed, "not a JSON object"},
        BodyCase{"number name", R"({"name":5,"player":"x","replay":"y"})", board::SubmissionFault::Malformed, "name"},
        BodyCase{"no replay", R"({"name":"a","player":")" + kSecret + "\"}", board::SubmissionFault::Malformed,
                 "replay"},
        BodyCase{"short secret", body("Jun", "abc", codeOf(kReplay)), board::SubmissionFault::Malformed, "32 to 128"},
        BodyCase{"sql secret", body("Jun", kSecret + "';DROP TABLE jobs;--", codeOf(kReplay)),
                 board::SubmissionFault::Malformed, "player holds"},
        BodyCase{"markup name", body("<img src=x>", kSecret, codeOf(kReplay)), board::SubmissionFault::Malformed,
                 "character"},
        BodyCase{"damaged code", body("Jun", kSecret, "Zm9v'; DELETE FROM entries"), board::SubmissionFault::Malformed,
                 "damaged"},
        BodyCase{"plain script", body("Jun", kSecret, codeOf("1 down 1 1\n2 up 1 1\n")),
                 board::SubmissionFault::Malformed, "not a recorded session"},
        BodyCase{"long session",
                 body("Jun", kSecret, codeOf(kReplay.substr(0, kReplay.find("2000")) + "200000 quit\n")),
                 board::SubmissionFault::TooLarge, "half an hour"},
        BodyCase{"huge code", body("Jun", kSecret, std::string(70000, 'A')), board::SubmissionFault::TooLarge,
                 "share code is longer"},
        BodyCase{"huge body", std::string(100 * 1024, ' '), board::SubmissionFault::TooLarge, "body is larger"}),
    [](const testing::TestParamInfo<BodyCase>& info) {
        std::string label = info.param.label;
        // GoogleTest allows no spaces in test names: "not json" becomes "not_json".
        for (char& c : label)
            if (c == ' ') c = '_';
        return label;
    });

TEST(GameKeyTest, TheSameGameCutAnywhereAfterItsEndHasOneKey) {
    const std::string whole = kReplay;
    // Both texts keep the touches up to 960, and 1000 lies after them, so what follows cannot
    // count.
    const std::string cut = kReplay.substr(0, kReplay.find("2000 quit"));
    EXPECT_EQ(board::gameKey(whole, 1000), board::gameKey(cut, 1000));
    EXPECT_NE(board::gameKey(whole, 1000), board::gameKey(whole, 2000));
    std::string otherSeed = whole;
    otherSeed.replace(otherSeed.find("seed 7"), 6, "seed 8");
    EXPECT_NE(board::gameKey(whole, 1000), board::gameKey(otherSeed, 1000));
}

}  // namespace
