#pragma once
#include "Engine.h"

// The start hook creates the one GameApplication. On the desktop and headless builds the
// platform reaches it through engine::createApplication() (declared by the engine); the
// Android host's native initialisation calls the same function.
