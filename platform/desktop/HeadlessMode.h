#pragma once
#include "CommandLine.h"

namespace desktop {

// The game without a display, driven by the script of the command line. Returns the
// process exit code: 0, 1 (a run failure, named on stderr), 2 (a bad script line).
int runHeadless(const CommandLine& commandLine, const engine::ApplicationFactory& createApplication);

}  // namespace desktop
