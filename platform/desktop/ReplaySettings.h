#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "core/Math.h"

namespace desktop {

// A headless script that is a recorded session carries in its header what the session
// started from. Whatever the command line leaves out is taken from it: the window size,
// the seed and the language; without --data-dir the run gets a folder of its own holding
// the stored progress the session began with (never the player's real progress), removed
// again when this goes. A window's --replay must be a recorded session: there the header
// names the frame the game lays out on, whatever window shows it.
class ReplaySettings {
public:
    ReplaySettings() = default;
    ~ReplaySettings();
    ReplaySettings(const ReplaySettings&) = delete;
    ReplaySettings& operator=(const ReplaySettings&) = delete;

    // False, with one line naming the file and the fault in `error`, when the header is
    // damaged or from a format this build does not read. A script without a header is
    // left as it is. A game version other than `runningVersion` is named on stderr, and
    // the replay goes on. The file named is the --replay one when given, else the --script.
    bool apply(CommandLine& commandLine, const std::string& scriptText, const std::string& runningVersion,
               std::string& error);
    // Reads the file first; false, with the reason, when it cannot be read.
    bool load(CommandLine& commandLine, const std::string& path, const std::string& runningVersion, std::string& error);

    // The window size the session was recorded in, once a header has been applied.
    std::optional<engine::Size> recordedWindow() const { return recordedWindow_; }
    // The recorded session as loaded, once a header has been applied; "" before.
    const std::string& recordedSession() const { return recordedSession_; }

private:
    std::filesystem::path ownFolder_;
    std::optional<engine::Size> recordedWindow_;
    std::string recordedSession_;
};

}  // namespace desktop
