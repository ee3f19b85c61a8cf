// One damaged asset file at a time, in a copy of the build's asset folder: the game starts,
// names the file in one log line for each problem, plays on with the rest and does not crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "ChildProcess.h"
#include "TestEnvironment.h"
#include "WritingScript.h"

namespace robustness {

namespace {

using namespace std::chrono_literals;

enum class Damage { Remove, TruncateTo100Bytes, CutInHalf, RectanglesOutOfRange };

struct DamageCase {
    const char* name;
    const char* file;  // under the asset folder
    Damage damage;
};

const DamageCase kCases[] = {
    {"missing_sheet", "res/ui/pause/ui_pause_aliases.plist", Damage::Remove},
    {"truncated_png", "res/ui/scoreboard/scoreboard_03@1920.png", Damage::TruncateTo100Bytes},
    {"sheet_rectangles_out_of_range", "res/objects/passman/pm_ani_aliases.plist", Damage::RectanglesOutOfRange},
    {"missing_font", "fonts/ledboard.ttf", Damage::Remove},
    {"truncated_font", "fonts/ledboard.ttf", Damage::TruncateTo100Bytes},
    {"half_font", "fonts/ledboard.ttf", Damage::CutInHalf},
    {"missing_mp3", "res/music/sfx/sfx_throw.mp3", Damage::Remove},
    {"truncated_mp3", "res/music/background/bg_birds.mp3", Damage::TruncateTo100Bytes},
};

// Damages the file; returns the number of problems made, each to be named in a line of its own
// (every frame of a sheet is a problem of its own: the log names the frame with the file).
std::size_t damage(const std::filesystem::path& file, Damage how) {
    switch (how) {
        case Damage::Remove: std::filesystem::remove(file); return 1;
        case Damage::TruncateTo100Bytes: std::filesystem::resize_file(file, 100); return 1;
        case Damage::CutInHalf: std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); return 1;
        case Damage::RectanglesOutOfRange: {
            const std::string sheet = readFile(file);
            const std::regex origin(R"((<key>(?:frame|textureRect)</key>\s*<string>)\{\{\d+,\d+\},)");
            writeFile(file, std::regex_replace(sheet, origin, "$1{{9000,9000},"));
            return static_cast<std::size_t>(
                std::distance(std::sregex_iterator(sheet.begin(), sheet.end(), origin), std::sregex_iterator()));
        }
    }
    return 0;
}

// The trace's log lines, each as its JSON text.
std::vector<std::string> logLinesNaming(const std::string& trace, const std::string& fileName) {
    std::vector<std::string> lines;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        if (line.find("\"ev\":\"log\"") != std::string::npos && line.find(fileName) != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

void PrintTo(const DamageCase& row, std::ostream* out) { *out << row.name; }

class DamagedAssetsTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedAssetsTest, GameStartsNamesTheFileAndPlaysOn) {
    const DamageCase& row = GetParam();
    TemporaryFolder folder(kFolderStem);
    const std::filesystem::path assets = folder.path() / "assets";
    std::filesystem::copy(SKETCH_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    const std::size_t problems = damage(assets / row.file, row.damage);

    const std::filesystem::path script = folder.path() / "play.txt";
    const std::filesystem::path dump = folder.path() / "scene.json";
    writeFile(script, writingScript(2) + "879 dump " + dump.string() + "\n");
    const std::filesystem::path trace = folder.path() / "trace.jsonl";
    const ExitStatus status = runToEnd({SKETCH_GAME_BINARY, "--headless", "--size", kSmallWindow, "--mute",
                                        "--data-dir", (folder.path() / "data").string(), "--assets", assets.string(),
                                        "--script", script.string(), "--trace", trace.string()},
                                       (folder.path() / "game.log").string(), 120s);

    ASSERT_TRUE(status.exited && status.code == 0) << "ended by " << status.describe() << "\n"
                                                   << readFile(folder.path() / "game.log");
    const std::string fileName = std::filesystem::path(row.file).filename().string();
    const std::vector<std::string> lines = logLinesNaming(readFile(trace), fileName);
    EXPECT_EQ(lines.size(), problems) << "log lines naming " << fileName << ":\n" << ::testing::PrintToString(lines);
    const std::string scene = readFile(dump);
    for (const char* shown : {"MainGameScene", "UIButtonBall", "UIButtonPause", "LayerLife"}) {
        EXPECT_NE(scene.find(shown), std::string::npos) << shown << " is missing from the scene";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedAssetsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace robustness
