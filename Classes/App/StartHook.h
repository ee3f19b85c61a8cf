#pragma once
#include <memory>

#include "core/Engine.h"

// The game's start hook on the desktop and in the tests: their entry points hand it to the
// engine as the application factory. It writes one "main" line naming itself and creates
// the one GameApplication. The Android start hook writes its own line and creates the
// application itself.
std::unique_ptr<engine::Application> createApplication();
