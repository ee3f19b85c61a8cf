#include "HeadlessMode.h"

#include <cstdio>
#include <exception>

#include "HeadlessRunner.h"
#include "Script.h"
#include "ScriptPlayer.h"

namespace desktop {

namespace {

constexpr int kRunFailed = 1;
constexpr int kBadInput = 2;

engine::RunOptions runOptionsOf(const CommandLine& commandLine) {
    engine::RunOptions options;
    options.windowSize = commandLine.size;
    options.assetRoot = commandLine.assetsDir;
    options.dataDir = commandLine.dataDir;
    options.language = commandLine.language;
    options.mute = commandLine.mute;
    options.seed = commandLine.seed;
    options.tracePath = commandLine.tracePath;
    return options;
}

}  // namespace

int runHeadless(const CommandLine& commandLine) {
    engine::Script script;
    if (!commandLine.scriptPath.empty()) {
        engine::ScriptError error;
        if (!engine::loadScript(commandLine.scriptPath, script, error)) {
            std::fprintf(stderr, "%s\n", engine::describeScriptError(commandLine.scriptPath, error).c_str());
            return kBadInput;
        }
    }
    try {
        engine::HeadlessRunner runner(runOptionsOf(commandLine));
        runner.launch();
        return engine::playScript(runner, script, commandLine.frames);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "sketch-hoops: %s\n", failure.what());
        return kRunFailed;
    }
}

}  // namespace desktop
