/*
 * Drives a headless run from a script. Before each step the player applies the commands due at the
 * runner's frame number, and after the step the shots and dumps they asked for are written.
 */
#include "headless/ScriptRun.h"

#include <cstdio>

#include "headless/HeadlessRunner.h"
#include "runtime/ScriptCapture.h"
#include "runtime/ScriptPlayer.h"

namespace engine {

namespace {

// The callbacks hold the runner by reference, so it must outlive the player built from them.
ScriptPlayer::Runner playerRunnerOf(HeadlessRunner& runner) {
    return {.toFrame = HeadlessRunner::inFrame,
            .background = [&runner] { runner.background(); },
            .foreground = [&runner] { runner.foreground(); }};
}

}  // namespace

int playScript(HeadlessRunner& runner, const Script& script, std::optional<unsigned long> frameLimit,
               const FrameObserver& afterFrame) {
    ScriptPlayer player(script, playerRunnerOf(runner));
    const unsigned long end = frameLimit ? *frameLimit : player.endFrame();
    bool failed = false;
    const TakeShot shoot = [&runner](const std::string& path, std::string& /*error: logged by the runner*/) {
        return runner.screenshot(path);
    };
    // writeCapture stands first in the ||, so a capture is still written after an earlier one has
    // failed.
    const auto capture = [&](const ScriptCommand& command) { failed = !writeCapture(command, shoot) || failed; };
    while (runner.frame() < end && !runner.isQuitRequested()) {
        if (!player.applyUpTo(runner.frame())) {
            break;
        }
        runner.step(1);
        player.takeCaptures(capture);
        if (afterFrame) {
            afterFrame(runner);
        }
    }
    // Captures applied in the same call as a quit miss the loop's takeCaptures, because the break
    // comes first; they are taken here, from the last frame drawn.
    player.takeCaptures(capture);
    if (const std::string error = runner.traceError(); !error.empty()) {
        std::fprintf(stderr, "trace: %s\n", error.c_str());
        failed = true;
    }
    return failed ? 1 : 0;
}

}  // namespace engine
