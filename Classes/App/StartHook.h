#pragma once
#include <memory>

#include "core/Engine.h"

// The game's start hook on the desktop and in the tests: their entry points hand it to the
// engine as the application factory. It writes one "main" line naming itself and creates
// the one GameApplication (makeApplication). The Android start hook writes its own line
// and makes the application through makeApplication too.
std::unique_ptr<engine::Application> createApplication();

// The one GameApplication, without a line of its own.
std::unique_ptr<engine::Application> makeApplication();
