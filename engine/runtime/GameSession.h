#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/DataFolderLock.h"
#include "core/Math.h"

namespace engine {

class Application;

// Creates the game's application object. The entry point (desktop main, a test) hands it
// in, so that the engine knows no game.
using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

// What every run of the game is given, in the window or headless; each runner's options
// extend it with their own.
struct SessionSettings {
    ApplicationFactory createApplication;
    Size windowSize{1920, 1080};
    std::string assetRoot;  // "" = the build's asset folder (compile definition SKETCH_ASSETS_DIR)
    std::string dataDir;    // the store's folder
    std::string language = "en";
    bool mute = false;
    std::optional<std::uint32_t> seed;  // repeatable random draws
};

// What the window and the headless runner share: the engine set up for the game (asset
// root, key-value store, random seed), the game's application object, and the teardown
// that leaves the engine's globals as a later run expects to find them. It holds the data
// folder's lock.
class GameSession {
public:
    // Throws std::runtime_error when another game holds the data folder.
    explicit GameSession(SessionSettings settings);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Creates the application through the settings' factory and gives it the language and
    // its context attributes; the caller then runs its launch handler. Throws
    // std::runtime_error when there is no factory or it creates nothing.
    Application& createApplication();
    Application* application() const { return app_.get(); }

private:
    SessionSettings settings_;
    DataFolderLock dataFolderLock_;
    std::unique_ptr<Application> app_;
};

}  // namespace engine
