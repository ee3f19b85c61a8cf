#include "WindowMode.h"

#include <cstdio>
#include <exception>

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

}  // namespace

int runWindow(const CommandLine& commandLine) {
    try {
        engine::WindowRunner runner(windowOptionsOf(commandLine));
        runner.launch();
        runner.run();
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "sketch-hoops: %s\n", failure.what());
        return kRunFailed;
    }
}

}  // namespace desktop
