#pragma once
#include <filesystem>
#include <string>

#include "CommandLine.h"

namespace desktop {

// A headless script that is a recorded session carries in its header what the session
// started from. Whatever the command line leaves out is taken from it: the window size,
// the seed and the language; without --data-dir the run gets a folder of its own holding
// the stored progress the session began with (never the player's real progress), removed
// again when this goes.
class ReplaySettings {
public:
    ReplaySettings() = default;
    ~ReplaySettings();
    ReplaySettings(const ReplaySettings&) = delete;
    ReplaySettings& operator=(const ReplaySettings&) = delete;

    // False, with one line naming the file and the fault in `error`, when the header is
    // damaged or from a format this build does not read. A script without a header is
    // left as it is. A game version other than `runningVersion` is named on stderr, and
    // the replay goes on.
    bool apply(CommandLine& commandLine, const std::string& scriptText, const std::string& runningVersion,
               std::string& error);

private:
    std::filesystem::path ownFolder_;
};

}  // namespace desktop
