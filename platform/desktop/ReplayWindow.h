#pragma once
#include <string>

namespace desktop {

// Plays a replay file in a window of its own: this same program started again with
// --replay FILE, as a process of its own, so that the game being played is left as it
// is. The new process is waited for in the background. False, with the reason, when it
// cannot be started.
bool openReplayWindow(const std::string& replayFile, std::string& error);

}  // namespace desktop
