/*
 * Builds the application object: createApplication logs its own name first, then delegates to
 * makeApplication.
 */
#include "App/StartHook.h"

#include "App/GameApplication.h"

std::unique_ptr<engine::Application> createApplication() {
    engine::log("[main] %s: creating GameApplication", __func__);
    return makeApplication();
}

std::unique_ptr<engine::Application> makeApplication() { return std::make_unique<GameApplication>(); }
