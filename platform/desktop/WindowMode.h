#pragma once
#include "CommandLine.h"

namespace desktop {

// The game in an SDL window. Returns the process exit code.
int runWindow(const CommandLine& commandLine, const engine::ApplicationFactory& createApplication);

}  // namespace desktop
