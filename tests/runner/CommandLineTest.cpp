/*
 * Feeds argument lists and made-up environments to the command line parser and the default path
 * helpers, and compares the settings or the error text that come back. An environment is a plain
 * map wrapped as a lookup function, so a test decides which variables are found. Good options are
 * read back as fields of the parsed result, while bad ones sit in a table with the exact message
 * expected. The last tests hand the same kind of lookup straight to the language and data folder
 * defaults.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandLine.h"
#include "DefaultPaths.h"

namespace {

using Environment = std::map<std::string, std::string>;

// The lookup holds a reference to the map and hands out pointers into its strings, so the map must
// outlive the calls and stay unchanged meanwhile. A temporary map in the argument lasts until the
// end of the full expression. A missing name gives nullptr, while a variable set to nothing gives
// an empty string.
desktop::EnvironmentLookup lookupIn(const Environment& environment) {
    return [&environment](const char* name) -> const char* {
        auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    };
}

// With HOME alone set, no locale variable is found, so the language expected is the fallback "en".
const Environment kHome{{"HOME", "/home/ana"}};

// The folder passed last is the one expected back as assetsDir when --assets is not given.
desktop::CommandLineResult parse(const std::vector<std::string>& arguments, const Environment& environment = kHome) {
    return desktop::parseCommandLine(arguments, lookupIn(environment), "/opt/game/assets");
}

TEST(CommandLine, FillsTheDefaultsOfEachMode) {
    const desktop::CommandLine window = parse({}).commandLine;
    EXPECT_FALSE(window.headless);
    EXPECT_EQ(window.size, (engine::Size{1280, 720}));
    EXPECT_EQ(window.dataDir, "/home/ana/.local/share/sketch-hoops");
    EXPECT_EQ(window.assetsDir, "/opt/game/assets");
    EXPECT_EQ(window.language, "en");
    EXPECT_FALSE(window.seed);
    EXPECT_FALSE(window.frames);

    const desktop::CommandLine headless = parse({"--headless"}).commandLine;
    EXPECT_TRUE(headless.headless);
    EXPECT_EQ(headless.size, (engine::Size{1920, 1080}));
}

TEST(CommandLine, ReadsEveryOption) {
    // A value may be the next argument or follow an equals sign, as in --assets=/tmp/a. The region
    // is cut off ko_KR, and 4294967295 is the largest 32-bit unsigned number: one more is refused
    // among the bad values below.
    const desktop::CommandLineResult result =
        parse({"--headless", "--size", "800x600", "--data-dir", "/tmp/d", "--assets=/tmp/a", "--lang", "ko_KR",
               "--seed", "4294967295", "--mute", "--script", "s.txt", "--trace", "t.jsonl", "--frames", "120"});
    ASSERT_TRUE(result.ok()) << result.error;
    const desktop::CommandLine& line = result.commandLine;
    EXPECT_EQ(line.size, (engine::Size{800, 600}));
    EXPECT_EQ(line.dataDir, "/tmp/d");
    EXPECT_EQ(line.assetsDir, "/tmp/a");
    EXPECT_EQ(line.language, "ko");
    EXPECT_EQ(line.seed, 4294967295u);
    EXPECT_TRUE(line.mute);
    EXPECT_EQ(line.scriptPath, "s.txt");
    EXPECT_EQ(line.tracePath, "t.jsonl");
    EXPECT_EQ(line.frames, 120u);

    // These are parsed apart from the long list above because --fullscreen and --board are refused
    // together with --headless.
    EXPECT_TRUE(parse({"--fullscreen"}).commandLine.fullscreen);
    EXPECT_TRUE(parse({"--help"}).commandLine.help);
    EXPECT_TRUE(parse({"-h"}).commandLine.help);
    EXPECT_TRUE(parse({"--version"}).commandLine.version);
    EXPECT_EQ(parse({"--board", "http://127.0.0.1:8000"}).commandLine.boardUrl, "http://127.0.0.1:8000");
    EXPECT_EQ(parse({"--board=https://hoops.example"}).commandLine.boardUrl, "https://hoops.example");
    EXPECT_EQ(parse({}).commandLine.boardUrl, "");
}

// The message is compared whole, so new wording in the parser has to be carried over here.
struct BadArguments {
    std::vector<std::string> arguments;
    const char* error;
};

TEST(CommandLine, NamesTheBadOptionOrValue) {
    // Some rows sit right at a limit: 0x600 is a width of zero, and 4294967296 is one past the
    // largest seed. The path ./s.txt names the same file as s.txt in another spelling, so
    // comparing the two strings as given would not find the clash. An empty value after the equals
    // sign counts as a bad value, not as a missing one.
    const BadArguments cases[] = {
        {{"--speed"}, "unknown option '--speed'"},
        {{"level1"}, "unexpected argument 'level1'"},
        {{"--size"}, "--size needs a value (WxH)"},
        {{"--size", "800"}, "bad value '800' for --size (expected WxH)"},
        {{"--size", "0x600"}, "bad value '0x600' for --size (expected WxH)"},
        {{"--size", "800x-6"}, "bad value '800x-6' for --size (expected WxH)"},
        {{"--size", "99999x600"}, "bad value '99999x600' for --size (expected WxH)"},
        {{"--seed", "-1"}, "bad value '-1' for --seed (expected N)"},
        {{"--seed", "4294967296"}, "bad value '4294967296' for --seed (expected N)"},
        {{"--headless", "--frames", "ten"}, "bad value 'ten' for --frames (expected N)"},
        {{"--lang", "1x"}, "bad value '1x' for --lang (expected CODE)"},
        {{"--data-dir="}, "bad value '' for --data-dir (expected DIR)"},
        {{"--mute=yes"}, "--mute takes no value"},
        {{"--script", "s.txt"}, "--script needs --headless"},
        {{"--trace", "t.jsonl"}, "--trace needs --headless"},
        {{"--frames", "3"}, "--frames needs --headless"},
        {{"--headless", "--fullscreen"}, "--fullscreen is not available with --headless"},
        {{"--headless", "--script", "s.txt", "--trace", "./s.txt"}, "--trace names the script file itself (./s.txt)"},
        {{"--replay", "r.replay", "--trace", "r.replay"}, "--trace names the replay file itself (r.replay)"},
        {{"--headless", "--replay", "r.replay"}, "--replay is not available with --headless"},
        {{"--replay", "r.replay", "--frames", "3"}, "--frames needs --headless"},
        {{"--board", "board.example:8000"}, "bad value 'board.example:8000' for --board (expected URL)"},
        {{"--board", "ftp://board.example"}, "bad value 'ftp://board.example' for --board (expected URL)"},
        {{"--board", "http://"}, "bad value 'http://' for --board (expected URL)"},
        {{"--board"}, "--board needs a value (URL)"},
        {{"--headless", "--board", "http://127.0.0.1:8000"}, "--board is not available with --headless"},
    };
    for (const BadArguments& c : cases) {
        const desktop::CommandLineResult result = parse(c.arguments);
        // The first argument labels a failure, so a row needs at least one.
        EXPECT_EQ(result.error, c.error) << c.arguments[0];
    }
}

// A replay in the window may be traced, as a headless run is.
TEST(CommandLine, AWindowsReplayTakesATrace) {
    // Without --headless, --trace alone is an error; --replay is what lifts that rule here.
    const desktop::CommandLineResult result = parse({"--replay", "r.replay", "--trace", "t.jsonl"});
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.commandLine.replayPath, "r.replay");
    EXPECT_EQ(result.commandLine.tracePath, "t.jsonl");
    EXPECT_FALSE(result.commandLine.headless);
}

TEST(CommandLine, HelpListsEveryOption) {
    const std::string help = desktop::helpText();
    // Options are searched for together with their value names, so --size without WxH would fail.
    // A new option has to be added to this list by hand.
    for (const char* option : {"--headless", "--size WxH", "--data-dir DIR", "--assets DIR", "--lang CODE", "--seed N",
                               "--mute", "--fullscreen", "--replay FILE", "--board URL", "--script FILE",
                               "--trace FILE", "--frames N", "--help", "--version"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

struct LanguageCase {
    Environment environment;
    const char* language;
};

TEST(DefaultPaths, LanguageComesFromTheFirstLocaleVariableSet) {
    // The rows give the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG, each pair setting two
    // neighbours against each other. A variable set to nothing is passed over, which is why the
    // empty LANGUAGE leaves LANG to decide. The value is cut to its first language code and put in
    // lower case, so ja:en gives ja and KO gives ko; C and POSIX stand for no language and give
    // en.
    const LanguageCase cases[] = {
        {{}, "en"},
        {{{"LANG", "ko_KR.UTF-8"}}, "ko"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE"}}, "de"},
        {{{"LC_MESSAGES", "de_DE"}, {"LC_ALL", "es_ES"}}, "es"},
        {{{"LC_ALL", "es_ES"}, {"LANGUAGE", "ja:en"}}, "ja"},
        {{{"LANGUAGE", ""}, {"LANG", "ko_KR"}}, "ko"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
        {{{"LANG", "KO"}}, "ko"},
    };
    for (const LanguageCase& c : cases) {
        EXPECT_EQ(desktop::defaultLanguage(lookupIn(c.environment)), c.language);
    }
}

TEST(DefaultPaths, DataFolderFollowsXdgDataHome) {
    // XDG_DATA_HOME wins over HOME, and the game's own folder name is added to it.
    EXPECT_EQ(desktop::defaultDataDir(lookupIn({{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/ana"}})),
              "/data/sketch-hoops");
    // A relative XDG path is not valid and is ignored.
    EXPECT_EQ(desktop::defaultDataDir(lookupIn({{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/ana"}})),
              "/home/ana/.local/share/sketch-hoops");
}

}  // namespace
