#include "WindowMode.h"

#include <cstdio>
#include <exception>

#include "DesktopHost.h"
#include "WindowRunner.h"

namespace desktop {

namespace {

constexpr int kRunFailed = 1;

engine::WindowRunOptions windowOptionsOf(const CommandLine& commandLine) {
    engine::WindowRunOptions options;
    options.windowSize = commandLine.size;
    options.fullscreen = commandLine.fullscreen;
    options.assetRoot = commandLine.assetsDir;
    options.dataDir = commandLine.dataDir;
    options.language = commandLine.language;
    options.mute = commandLine.mute;
    options.seed = commandLine.seed;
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

int runWindow(const CommandLine& commandLine) {
    try {
        DesktopHost host({.dataDir = commandLine.dataDir,
                          .refuseAchievements = commandLine.refuseAchievements,
                          .quit = engine::WindowRunner::requestQuit});
        engine::WindowRunner runner(windowOptionsOf(commandLine));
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
