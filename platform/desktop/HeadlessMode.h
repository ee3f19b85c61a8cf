#pragma once
#include <functional>

#include "CommandLine.h"
#include "ReplaySettings.h"

namespace engine {
class HeadlessRunner;
}

namespace desktop {

// The game without a display, driven by the script of the command line. Returns the
// process exit code: 0, 1 (a run failure, named on stderr), 2 (a bad script line).
int runHeadless(const CommandLine& commandLine, const engine::ApplicationFactory& createApplication);

// What plays a launched headless game; returns the exit code.
using HeadlessPlay = std::function<int(engine::HeadlessRunner&)>;
// The game of the command line launched headless with the desktop host (a recorded
// session's, when `replay` holds one), then played by `play`. A run that fails to start
// is named on stderr and gives 1.
int runHeadlessGame(const CommandLine& commandLine, const ReplaySettings& replay,
                    const engine::ApplicationFactory& createApplication, bool simulateOnly, const HeadlessPlay& play);

}  // namespace desktop
