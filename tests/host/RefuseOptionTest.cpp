/*
 * Feeds argument lists to desktop::parseCommandLine and checks that --host-refuse-achievements
 * sets its flag with and without --headless, stays off when absent, and is an error when given a
 * value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandLine.h"

namespace {

struct OptionCase {
    const char* name;
    std::vector<std::string> arguments;
    bool refuse;
};

void PrintTo(const OptionCase& option, std::ostream* out) { *out << option.name; }

class RefuseOptionTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(RefuseOptionTest, ReachesTheLocalHostInBothModes) {
    const OptionCase& option = GetParam();
    // The callback answers null to every lookup, so the result rests on the arguments alone.
    const desktop::CommandLineResult parsed = desktop::parseCommandLine(
        option.arguments, [](const char*) -> const char* { return nullptr; }, "assets");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.commandLine.refuseAchievements, option.refuse);
}

const OptionCase kOptions[] = {
    {"HeadlessDefaultAccepts", {"--headless"}, false},
    {"HeadlessRefuses", {"--headless", "--host-refuse-achievements"}, true},
    {"WindowRefuses", {"--host-refuse-achievements"}, true},
};

INSTANTIATE_TEST_SUITE_P(CommandLine, RefuseOptionTest, ::testing::ValuesIn(kOptions),
                         [](const ::testing::TestParamInfo<OptionCase>& info) { return info.param.name; });

// The parameterized tests run under the prefix CommandLine/, so this plain test can share the
// suite name without mixing fixtures.
TEST(RefuseOptionTest, TakesNoValue) {
    const desktop::CommandLineResult parsed = desktop::parseCommandLine(
        {"--host-refuse-achievements=yes"}, [](const char*) -> const char* { return nullptr; }, "assets");
    EXPECT_EQ(parsed.error, "--host-refuse-achievements takes no value");
}

}  // namespace
