#include "HeadlessMode.h"

#include <cstdio>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "Autoplay.h"
#include "HeadlessRecording.h"
#include "Recorder.h"
#include "ReplaySettings.h"
#include "StopSignals.h"
#include "core/KeyValueStore.h"
#include "core/RandomDevice.h"
#include "headless/HeadlessRunner.h"
#include "headless/ScriptRun.h"
#include "host/LocalHost.h"
#include "runtime/Script.h"

namespace desktop {

namespace {

constexpr int kRunFailed = 1;
constexpr int kBadInput = 2;

engine::RunOptions runOptionsOf(const CommandLine& commandLine, const engine::ApplicationFactory& createApplication) {
    engine::RunOptions options;
    static_cast<engine::SessionSettings&>(options) = sessionSettingsOf(commandLine, createApplication);
    options.tracePath = commandLine.tracePath;
    options.keepTrace = false;  // nothing reads it back; an endless run must not grow
    options.skipDrawing = commandLine.skipDrawing;
    return options;
}

// The runner's host for as long as this lives; declared after the runner and the host, so
// that the runner never forwards to a host that is gone.
class RunnerHost {
public:
    RunnerHost(engine::HeadlessRunner& runner, engine::Host& host) : runner_(runner) { runner_.setHost(&host); }
    ~RunnerHost() { runner_.setHost(nullptr); }
    RunnerHost(const RunnerHost&) = delete;
    RunnerHost& operator=(const RunnerHost&) = delete;

private:
    engine::HeadlessRunner& runner_;
};

// The scripted player goes on until --frames (or a quit of the script) stops it.
std::optional<unsigned long> frameLimitOf(const CommandLine& commandLine) {
    if (commandLine.autoplayAccuracy && !commandLine.frames) {
        return std::numeric_limits<unsigned long>::max();
    }
    return commandLine.frames;
}

// The script, the scripted player and the recorder together, each optional.
int playRun(engine::HeadlessRunner& runner, const engine::Script& script, const CommandLine& commandLine) {
    std::unique_ptr<Autoplay> player;
    std::unique_ptr<Recorder> recorder;
    if (commandLine.autoplayAccuracy) {
        player = std::make_unique<Autoplay>(*commandLine.autoplayAccuracy, commandLine.seed);
    }
    if (!commandLine.recordDir.empty()) {
        recorder = std::make_unique<Recorder>(commandLine.recordDir);
    }
    const int result = engine::playScript(runner, script, frameLimitOf(commandLine), [&](engine::HeadlessRunner& r) {
        if (recorder) recorder->afterFrame(r);
        if (player) player->afterFrame(r);
        if (stopSignalled()) r.requestQuit();
    });
    if (player) {
        std::printf("%s\n", player->summary().c_str());
    }
    const bool recorded = !recorder || recorder->finish();
    return recorded ? result : kRunFailed;
}

// A recorded window session is played with the host it was recorded with, whose
// leaderboard offers to share the session: that one, here.
host::LocalHostSettings hostSettingsOf(const CommandLine& commandLine, const ReplaySettings& replay,
                                       std::function<void()> quit) {
    host::LocalHostSettings settings{
        .dataDir = commandLine.dataDir, .refuseAchievements = commandLine.refuseAchievements, .quit = std::move(quit)};
    if (replay.recordedWindow()) {
        settings.sessionReplay = [&replay] { return replay.recordedSession(); };
        settings.sharePage = commandLine.sharePage;
    }
    return settings;
}

// A recorded session's header fills in what the command line leaves out.
bool applyReplayHeader(CommandLine& commandLine, ReplaySettings& replay) {
    std::string error;
    if (!replay.load(commandLine, commandLine.scriptPath, SKETCH_VERSION, error)) {
        std::fprintf(stderr, "sketch-hoops: %s\n", error.c_str());
        return false;
    }
    return true;
}

// What the session starts from: the store as the runner opened it, before the launch.
engine::ReplayHeader recordedHeaderOf(const CommandLine& commandLine) {
    return {SKETCH_VERSION, commandLine.size, commandLine.seed.value_or(0), commandLine.language,
            engine::KeyValueStore::instance().entries()};
}

}  // namespace

int runHeadlessGame(const CommandLine& commandLine, const ReplaySettings& replay,
                    const engine::ApplicationFactory& createApplication, bool simulateOnly, const HeadlessPlay& play) {
    try {
        engine::RunOptions options = runOptionsOf(commandLine, createApplication);
        options.simulateOnly = simulateOnly;
        engine::HeadlessRunner runner(std::move(options));
        host::LocalHost host(hostSettingsOf(commandLine, replay, [&runner] { runner.requestQuit(); }));
        const RunnerHost installed(runner, host);
        // The trace names the achievement of each report, as the host would ask for it.
        runner.setEventNumberSource(host::currentEventNumber);
        std::optional<HeadlessRecording> recording;
        if (!commandLine.recordInputPath.empty()) {
            recording.emplace(commandLine.recordInputPath, recordedHeaderOf(commandLine), runner);
        }
        runner.launch();
        const int result = play(runner);
        return recording && !recording->finish() ? kRunFailed : result;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "sketch-hoops: %s\n", failure.what());
        return kRunFailed;
    }
}

int runHeadless(const CommandLine& given, const engine::ApplicationFactory& createApplication) {
    noteStopSignals();
    CommandLine commandLine = given;
    engine::Script script;
    if (!commandLine.scriptPath.empty()) {
        engine::ScriptError error;
        if (!engine::loadScript(commandLine.scriptPath, script, error)) {
            std::fprintf(stderr, "%s\n", engine::describeScriptError(commandLine.scriptPath, error).c_str());
            return kBadInput;
        }
    }
    ReplaySettings replay;
    if (!commandLine.scriptPath.empty() && !applyReplayHeader(commandLine, replay)) {
        return kBadInput;
    }
    // A recorded session can be replayed only with the seed it was played with.
    if (!commandLine.recordInputPath.empty() && !commandLine.seed) {
        commandLine.seed = engine::randomDeviceValue();
    }
    return runHeadlessGame(commandLine, replay, createApplication, commandLine.simulate,
                           [&](engine::HeadlessRunner& runner) { return playRun(runner, script, commandLine); });
}

}  // namespace desktop
