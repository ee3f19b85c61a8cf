#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Application;

struct SessionSettings {
    std::string assetRoot;  // "" = the build's asset folder (compile definition SKETCH_ASSETS_DIR)
    std::string dataDir;
    std::string language;
    std::optional<std::uint32_t> seed;
};

// What the window and the headless runner share: the engine set up for the game (asset
// root, key-value store, random seed), the game's application object, and the teardown
// that leaves the engine's globals as a later run expects to find them.
class GameSession {
public:
    explicit GameSession(SessionSettings settings);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Creates the application through the game's start hook and gives it the language and
    // its context attributes; the caller then runs its launch handler. Throws
    // std::runtime_error when the game creates none.
    Application& createApplication();
    Application* application() const { return app_.get(); }

private:
    SessionSettings settings_;
    std::unique_ptr<Application> app_;
};

}  // namespace engine
