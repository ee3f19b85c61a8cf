#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DefaultPaths.h"
#include "core/Math.h"
#include "runtime/GameSession.h"

namespace desktop {

// `sketch-hoops [--headless] [options]`, with every default filled in.
struct CommandLine {
    bool headless = false;
    engine::Size size;
    std::string dataDir;
    std::string assetsDir;
    std::string language;
    std::optional<std::uint32_t> seed;
    bool mute = false;
    bool fullscreen = false;                // window only
    std::string recordInputPath;            // window only: the session's inputs go there as a replay
    std::string replayPath;                 // window only: a recorded session to play back visibly
    std::string sharePage;                  // the page a copied replay link opens
    std::string boardUrl;                   // window only: the world board's address; "" for none
    bool refuseAchievements = false;        // the desktop host refuses every achievement report
    std::string scriptPath;                 // headless only
    std::string tracePath;                  // headless, or a window's replay
    std::optional<unsigned long> frames;    // headless only
    std::optional<float> autoplayAccuracy;  // headless only: the scripted player plays, 0..1
    std::string recordDir;                  // headless only: the demo's frames go here
    bool skipDrawing = false;               // headless only: draw only what is shot or recorded
    std::string verifyPath;                 // a session's share code (or replay) to play back and tally
    std::string shareCodePath;              // a replay whose share code to print
    bool simulate = false;                  // headless only: decode no picture, draw nothing
    bool help = false;
    bool version = false;
    // Which of --size, --data-dir, --lang were given rather than defaulted: a replay's
    // header fills in the others.
    bool sizeGiven = false;
    bool dataDirGiven = false;
    bool languageGiven = false;
};

struct CommandLineResult {
    CommandLine commandLine;
    std::string error;  // one line naming the bad option or value; "" when all is well
    bool ok() const { return error.empty(); }
};

CommandLineResult parseCommandLine(const std::vector<std::string>& arguments, const EnvironmentLookup& environment,
                                   const std::string& defaultAssets);

// What every run, in the window or headless, takes from the command line, with the game
// the entry point hands in.
engine::SessionSettings sessionSettingsOf(const CommandLine& commandLine, engine::ApplicationFactory createApplication);

extern const char* const kUsageLine;
std::string helpText();

}  // namespace desktop
