#include "WindowMode.h"

#include <cstdio>
#include <exception>
#include <optional>

#include "HttpWorldBoard.h"
#include "ReplaySettings.h"
#include "ReplayWindow.h"
#include "core/AudioEngine.h"
#include "host/LocalHost.h"
#include "runtime/ScriptCapture.h"
#include "runtime/SessionTrace.h"
#include "sdl/WindowRunner.h"

namespace desktop {

namespace {

constexpr int kRunFailed = 1;
constexpr int kBadInput = 2;
constexpr const char* kReplayTitleNote = "Replay";

engine::WindowRunOptions windowOptionsOf(const CommandLine& commandLine,
                                         const engine::ApplicationFactory& createApplication) {
    engine::WindowRunOptions options;
    // Assigns only the SessionSettings base part; the window's own fields keep their defaults
    // until they are set below.
    static_cast<engine::SessionSettings&>(options) = sessionSettingsOf(commandLine, createApplication);
    options.fullscreen = commandLine.fullscreen;
    options.recordPath = commandLine.recordInputPath;
    options.version = SKETCH_VERSION;
    return options;
}

// The world board at --board; none given, the panel says it is not set up. A replay
// shows it as not set up too: its taps are the recorded player's, and no "watch" of
// theirs should open windows.
std::shared_ptr<host::WorldBoardSource> worldBoardOf(const CommandLine& commandLine) {
    if (commandLine.boardUrl.empty() || !commandLine.replayPath.empty()) {
        return std::make_shared<host::WorldBoardElsewhere>();
    }
    return std::make_shared<HttpWorldBoard>(
        HttpWorldBoardSettings{.url = commandLine.boardUrl, .dataDir = commandLine.dataDir, .play = openReplayWindow});
}

// The game reaches the host through the engine for as long as the window runs; with a
// trace, through the trace's host, which forwards to it.
class InstalledHost {
public:
    InstalledHost(engine::Host& host, engine::SessionTrace* trace) {
        if (trace) {
            trace->tapAudio(engine::AudioEngine::instance());
            trace->tapHost(host, host::currentEventNumber);
        } else {
            engine::Host::set(&host);
        }
    }
    ~InstalledHost() { engine::Host::set(nullptr); }
    InstalledHost(const InstalledHost&) = delete;
    InstalledHost& operator=(const InstalledHost&) = delete;
};

// A recorded session played back: its header says what it began with and the window it
// was recorded in; false, with the reason, for a file that is not one or cannot be read.
bool loadReplay(CommandLine& commandLine, ReplaySettings& settings, std::optional<engine::WindowReplay>& replay,
                std::string& error) {
    engine::Script script;
    engine::ScriptError scriptError;
    // This comes first because it fills recordedWindow(), which is dereferenced below. With
    // replayPath set, a file without a header makes it return false, so on success the size is
    // present.
    if (!settings.load(commandLine, commandLine.replayPath, SKETCH_VERSION, error)) {
        return false;
    }
    if (!engine::loadScript(commandLine.replayPath, script, scriptError)) {
        error = engine::describeScriptError(commandLine.replayPath, scriptError);
        return false;
    }
    replay = engine::WindowReplay{.script = std::move(script),
                                  .recordedWindow = *settings.recordedWindow(),
                                  .titleNote = kReplayTitleNote,
                                  .capture = {}};
    return true;
}

int playInWindow(const CommandLine& commandLine, const engine::ApplicationFactory& createApplication,
                 std::optional<engine::WindowReplay> replay) {
    std::optional<engine::SessionTrace> trace;
    if (!commandLine.tracePath.empty()) {
        trace.emplace(commandLine.tracePath, false);
    }
    engine::WindowRunner* running = nullptr;
    host::LocalHost host({.dataDir = commandLine.dataDir,
                          .refuseAchievements = commandLine.refuseAchievements,
                          .quit = engine::WindowRunner::requestQuit,
                          .sessionReplay = [&running] { return running ? running->recordedInputs() : std::string(); },
                          .sharePage = commandLine.sharePage,
                          .worldBoard = worldBoardOf(commandLine)});
    engine::WindowRunOptions options = windowOptionsOf(commandLine, createApplication);
    bool captured = true;
    if (replay) {
        // A replay's shot is the window's picture, its dump the scene, as headless; a failure
        // is named and the replay goes on.
        const engine::TakeShot shoot = [&running](const std::string& path, std::string& error) {
            return running->screenshot(path, error);
        };
        replay->capture = [shoot, &captured](const engine::ScriptCommand& command) {
            captured = engine::writeCapture(command, shoot) && captured;
        };
        options.replay = std::move(replay);
    }
    if (trace) {
        options.launching = [&trace] { trace->trace().app("launch"); };
        options.stepping = [&trace](unsigned long step) { trace->trace().setFrame(step); };
        options.lifecycle = [&trace](const char* op) { trace->trace().app(op); };
    }
    engine::WindowRunner runner(std::move(options));
    running = &runner;
    const InstalledHost installed(host, trace ? &*trace : nullptr);
    runner.launch();
    runner.run();
    const bool traced = !trace || trace->trace().writeError().empty();
    if (!traced) {
        std::fprintf(stderr, "trace: %s\n", trace->trace().writeError().c_str());
    }
    return captured && traced ? 0 : kRunFailed;
}

}  // namespace

int runWindow(const CommandLine& given, const engine::ApplicationFactory& createApplication) {
    CommandLine commandLine = given;
    try {
        // Lives in this scope so that its temporary data folder outlasts playInWindow() and is
        // removed on an exception as well.
        ReplaySettings settings;
        std::optional<engine::WindowReplay> replay;
        if (!commandLine.replayPath.empty()) {
            std::string error;
            if (!loadReplay(commandLine, settings, replay, error)) {
                std::fprintf(stderr, "sketch-hoops: %s\n", error.c_str());
                return kBadInput;
            }
        }
        return playInWindow(commandLine, createApplication, std::move(replay));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "sketch-hoops: %s\n", failure.what());
        return kRunFailed;
    }
}

}  // namespace desktop
