// Every seed of the fuzzers and every input a fuzzer ever found a fault with, run through
// the same parser entry points in the regular (and the sanitizer) build.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FuzzInputs.h"
#include "TestEnvironment.h"

namespace robustness {

namespace {

// `name` serves three ends: the test's name, the label in messages, and the folder that holds the
// parser's inputs.
struct Parser {
    const char* name;
    void (*parse)(const std::uint8_t*, std::size_t);
};

constexpr Parser kParsers[] = {
    {"sheet", fuzz::parseSheet},
    {"store", fuzz::parseStore},
    {"script", fuzz::parseScript},
    {"replay", fuzz::parseReplay},
    {"store_roundtrip", fuzz::roundTripStore},
    {"leaderboard", fuzz::parseLeaderboard},
    {"achievements", fuzz::parseAchievements},
    {"board", fuzz::parseBoardRequest},
};

// Found by GoogleTest through the type's namespace; without it a failing parameter would be
// printed as raw bytes.
void PrintTo(const Parser& parser, std::ostream* out) { *out << parser.name; }

class FuzzReplayTest : public ::testing::TestWithParam<Parser> {};

TEST_P(FuzzReplayTest, SeedsAndFindingsParseWithoutFault) {
    const Parser& parser = GetParam();
    int inputs = 0;
    for (const char* folder : {"corpus", "regressions"}) {
        const std::filesystem::path dir = std::filesystem::path(SKETCH_FUZZ_DIR) / folder / parser.name;
        // The iterator throws when the folder does not exist, so a parser added to the table needs
        // one under both "corpus" and "regressions".
        for (const auto& item : std::filesystem::directory_iterator(dir)) {
            SCOPED_TRACE(item.path().string());
            const std::string input = readFile(item.path());
            // Nothing is returned or compared: an input may be rejected, and a fault shows as a
            // crash or a sanitizer report.
            parser.parse(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
            ++inputs;
        }
    }
    // Guards against a case that passes because it found nothing to parse; the count covers both
    // folders together.
    EXPECT_GT(inputs, 0) << "no seed for the " << parser.name << " parser";
}

INSTANTIATE_TEST_SUITE_P(Parsers, FuzzReplayTest, ::testing::ValuesIn(kParsers),
                         [](const ::testing::TestParamInfo<Parser>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace robustness
