/*
 * Checks the board's parts one by one: option parsing, the rate limiter, the ranking's JSON and
 * the reading of a verification's output. Each is called directly with its whole input, and the
 * limiter is even given the time, so no test waits. The one thing shared is the process
 * environment, which the first test changes and puts back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cstdlib>

#include "BoardApi.h"
#include "BoardOptions.h"
#include "RateLimiter.h"
#include "Verifier.h"

namespace {

using namespace std::chrono_literals;

// Verification folders: $TMPDIR when set, else in memory where the machine has /dev/shm.
TEST(BoardOptionsTest, VerificationFoldersGoToTmpdirElseMemoryElseTmp) {
    const char* saved = std::getenv("TMPDIR");
    // Copied, because the pointer from getenv() may no longer be valid once setenv() or unsetenv()
    // has run.
    const std::string before = saved ? saved : "";
    const std::vector<std::string> needed{"--listen", "127.0.0.1:1", "--db", "sqlite:x", "--game", "g"};
    setenv("TMPDIR", "/somewhere", 1);
    EXPECT_EQ(board::parseBoardOptions(needed).options.temporaryRoot, "/somewhere");
    unsetenv("TMPDIR");
    // The expected folder depends on the machine, so the test asks for itself whether /dev/shm can
    // be written and entered.
    EXPECT_EQ(board::parseBoardOptions(needed).options.temporaryRoot,
              ::access("/dev/shm", W_OK | X_OK) == 0 ? "/dev/shm" : "/tmp");
    // TMPDIR is still unset here, so this shows --temp taking the place of the fallback folder.
    std::vector<std::string> chosen = needed;
    chosen.insert(chosen.end(), {"--temp", "/chosen"});
    EXPECT_EQ(board::parseBoardOptions(chosen).options.temporaryRoot, "/chosen");
    // If TMPDIR was not set at the start, the unsetenv() above has already restored that state.
    if (saved) setenv("TMPDIR", before.c_str(), 1);
}

// A verification's address space: a gigabyte unless chosen; 0 for a sanitizer build.
TEST(BoardOptionsTest, VerificationMemoryIsAGigabyteUnlessChosen) {
    const std::vector<std::string> needed{"--listen", "127.0.0.1:1", "--db", "sqlite:x", "--game", "g"};
    EXPECT_EQ(board::parseBoardOptions(needed).options.verifyMemoryMegabytes, 1024u);
    struct Case {
        const char* value;
        bool good;
        std::size_t megabytes;
    };
    // 0 is a valid choice and is kept as 0. A negative number, a word and a number that is too
    // large each give an error, and their megabytes are not compared.
    for (const Case& c : {Case{"0", true, 0}, Case{"256", true, 256}, Case{"-1", false, 0}, Case{"lots", false, 0},
                          Case{"99999999", false, 0}}) {
        std::vector<std::string> chosen = needed;
        chosen.insert(chosen.end(), {"--verify-memory", c.value});
        const board::BoardOptionsResult parsed = board::parseBoardOptions(chosen);
        EXPECT_EQ(parsed.error.empty(), c.good) << c.value << ": " << parsed.error;
        if (c.good) {
            EXPECT_EQ(parsed.options.verifyMemoryMegabytes, c.megabytes) << c.value;
        }
    }
}

TEST(RateLimiterTest, AllowsABurstThenTheSteadyRatePerKey) {
    // Traced for "a": three calls at the start use up the burst and the fourth is refused. After
    // 500 ms only half a call has come back; after 1100 ms there is 1.1, one is spent, and at 1200
    // ms about 0.2 is left, too little.
    board::RateLimiter limiter(60, 3);  // one a second, three at once
    const auto start = board::RateLimiter::Clock::now();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(limiter.allow("a", start));
    EXPECT_FALSE(limiter.allow("a", start));
    EXPECT_TRUE(limiter.allow("b", start)) << "each key has its own bucket";
    EXPECT_FALSE(limiter.allow("a", start + 500ms));
    EXPECT_TRUE(limiter.allow("a", start + 1100ms));
    EXPECT_FALSE(limiter.allow("a", start + 1200ms));
}

TEST(BoardJsonTest, EqualScoresShareARankAndTimesAreUtc) {
    // Scores 30, 30 and 12 give ranks 1, 1 and 3: the shared rank uses up the second place. The
    // last field is seconds since 1970, so 86400 is exactly one day later.
    const auto json =
        nlohmann::json::parse(board::boardJson({{4, "a", 30, 0}, {9, "b", 30, 86400}, {2, "<c>", 12, 1798684408}}));
    ASSERT_EQ(json["rows"].size(), 3u);
    EXPECT_EQ(json["rows"][0]["rank"], 1);
    EXPECT_EQ(json["rows"][1]["rank"], 1);
    EXPECT_EQ(json["rows"][2]["rank"], 3);
    EXPECT_EQ(json["rows"][1]["at"], "1970-01-02T00:00:00Z");
    EXPECT_EQ(json["rows"][2]["name"], "<c>") << "names are data: the page shows them as text";
    EXPECT_EQ(board::boardJson({}), R"({"rows":[]})");
}

// What a verification printed and its exit status, with the kind and score that should be read
// from them.
struct OutputCase {
    std::string output;
    int exitStatus;
    board::Verification::Kind kind;
    int score;
};

void PrintTo(const OutputCase& c, std::ostream* out) { *out << c.output; }

class VerificationOutputTest : public testing::TestWithParam<OutputCase> {};

TEST_P(VerificationOutputTest, TakesTheBestGameOrSaysWhy) {
    const board::Verification v = board::readVerification(GetParam().output, GetParam().exitStatus);
    EXPECT_EQ(v.kind, GetParam().kind) << GetParam().output << ": " << v.reason;
    // Checked for every kind: without a verified game the score must be 0.
    EXPECT_EQ(v.score, GetParam().score);
}

// The text and the exit status have to agree. Games of 3 and 8 with status 0 give 8, but a game of
// 5 with status 1 counts as failed. A score written as a string is no game, and empty output with
// a nonzero status is a failure.
INSTANTIATE_TEST_SUITE_P(
    Outputs, VerificationOutputTest,
    testing::Values(
        OutputCase{
            R"({"ok":true,"games":[{"score":3,"end":"game over","frame":900},{"score":8,"end":"session end","frame":2000}],"score":8})",
            0, board::Verification::Kind::Verified, 8},
        OutputCase{R"({"ok":true,"games":[],"score":0})", 1, board::Verification::Kind::NoGame, 0},
        OutputCase{R"({"ok":false,"reason":"not a share code"})", 2, board::Verification::Kind::Damaged, 0},
        OutputCase{"", 139, board::Verification::Kind::Failed, 0},
        OutputCase{"{\"ok\":true,\"games\":[{\"score\":\"9\"}]}", 0, board::Verification::Kind::NoGame, 0},
        OutputCase{R"({"ok":true,"games":[{"score":5,"frame":1}]})", 1, board::Verification::Kind::Failed, 0}));

}  // namespace
