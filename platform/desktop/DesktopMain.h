#pragma once
#include "runtime/GameSession.h"

namespace desktop {

// The desktop program: parses the command line and runs the game that the entry point
// hands in, in a window or headless. Returns the process exit code.
int runMain(int argc, char** argv, const engine::ApplicationFactory& createApplication);

}  // namespace desktop
