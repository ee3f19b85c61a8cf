#include "WindowMode.h"

#include <cstdio>
#include <exception>

#include "DesktopHost.h"
#include "sdl/WindowRunner.h"

namespace desktop {

namespace {

constexpr int kRunFailed = 1;

engine::WindowRunOptions windowOptionsOf(const CommandLine& commandLine,
                                         const engine::ApplicationFactory& createApplication) {
    engine::WindowRunOptions options;
    static_cast<engine::SessionSettings&>(options) = sessionSettingsOf(commandLine, createApplication);
    options.fullscreen = commandLine.fullscreen;
    options.recordPath = commandLine.recordInputPath;
    options.version = SKETCH_VERSION;
    return options;
}

// The game reaches the host through the engine for as long as the window runs.
class InstalledHost {
public:
    explicit InstalledHost(engine::Host& host) { engine::Host::set(&host); }
    ~InstalledHost() { engine::Host::set(nullptr); }
    InstalledHost(const InstalledHost&) = delete;
    InstalledHost& operator=(const InstalledHost&) = delete;
};

}  // namespace

int runWindow(const CommandLine& commandLine, const engine::ApplicationFactory& createApplication) {
    try {
        DesktopHost host({.dataDir = commandLine.dataDir,
                          .refuseAchievements = commandLine.refuseAchievements,
                          .quit = engine::WindowRunner::requestQuit});
        engine::WindowRunner runner(windowOptionsOf(commandLine, createApplication));
        const InstalledHost installed(host);
        runner.launch();
        runner.run();
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "sketch-hoops: %s\n", failure.what());
        return kRunFailed;
    }
}

}  // namespace desktop
