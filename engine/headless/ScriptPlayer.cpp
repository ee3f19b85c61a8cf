/*
 * Feeds a script's commands to the runner, one frame at a time. Each turn of the loop applies the
 * commands that are due, steps the runner once, takes the shots and dumps those commands asked
 * for, and then calls the observer. Captures are queued while commands are applied, because the
 * frame they want has not been drawn yet. A failed capture or a trace error turns the final result
 * into 1 without stopping the loop.
 */
#include "headless/ScriptPlayer.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/DurableFile.h"
#include "headless/HeadlessRunner.h"

namespace engine {

namespace {

unsigned long lastFrame(const Script& script, std::optional<unsigned long> frameLimit) {
    if (frameLimit) {
        return *frameLimit;
    }
    // The end is exclusive: a last command at frame 10 gives 11, so frame 10 is still run and
    // captured. This relies on the commands being in frame order.
    return script.commands.empty() ? 1 : script.commands.back().frame + 1;
}

bool writeDump(const HeadlessRunner& runner, const std::string& path) {
    std::string error;
    if (!writeWholeFile(path, runner.dumpJson() + '\n', error)) {
        std::fprintf(stderr, "dump: cannot write %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

bool capture(HeadlessRunner& runner, const ScriptCommand& command) {
    if (command.action == ScriptAction::Dump) {
        return writeDump(runner, command.file);
    }
    if (!runner.screenshot(command.file)) {
        std::fprintf(stderr, "shot: cannot write %s\n", command.file.c_str());
        return false;
    }
    return true;
}

class Player {
public:
    Player(HeadlessRunner& runner, const Script& script, const FrameObserver& afterFrame) :
        runner_(runner), script_(script), afterFrame_(afterFrame) {}

    int play(unsigned long end) {
        while (runner_.frame() < end && !runner_.isQuitRequested()) {
            // A quit leaves before the step, so the commands after it and the frame itself are not
            // run.
            if (!applyCommandsOfFrame()) {
                break;
            }
            runner_.step(1);
            captureAll();
            if (afterFrame_) {
                afterFrame_(runner_);
            }
        }
        // Takes what was queued in the quit's frame ahead of the quit; those captures show the
        // state before that frame's step. After any other ending the queue is already empty.
        captureAll();
        if (const std::string error = runner_.traceError(); !error.empty()) {
            std::fprintf(stderr, "trace: %s\n", error.c_str());
            failed_ = true;
        }
        return failed_ ? 1 : 0;
    }

private:
    // False at a quit.
    bool applyCommandsOfFrame() {
        const auto& commands = script_.commands;
        // Commands of earlier frames count as due as well, so a runner that has already been
        // stepped catches up on them at once. The scan stops at the first later frame, hence the
        // need for frame order.
        while (next_ < commands.size() && commands[next_].frame <= runner_.frame()) {
            const ScriptCommand& command = commands[next_++];
            if (command.action == ScriptAction::Quit) {
                return false;
            }
            apply(command);
        }
        return true;
    }

    void apply(const ScriptCommand& command) {
        switch (command.action) {
            case ScriptAction::Down: runner_.touchDown(command.point); break;
            case ScriptAction::Move: runner_.touchMove(command.point); break;
            case ScriptAction::Up: runner_.touchUp(command.point); break;
            case ScriptAction::Back: runner_.backKey(); break;
            case ScriptAction::Background: runner_.background(); break;
            case ScriptAction::Foreground: runner_.foreground(); break;
            case ScriptAction::Shot:
            // The pointer stays good because the script is held by const reference and its command
            // list is not changed during the play.
            case ScriptAction::Dump: pendingCaptures_.push_back(&command); break;
            case ScriptAction::Quit: break;
        }
    }

    void captureAll() {
        for (const ScriptCommand* command : pendingCaptures_) {
            // capture() stands first in the expression so that it still runs after an earlier
            // failure, which the second half carries on.
            failed_ = !capture(runner_, *command) || failed_;
        }
        pendingCaptures_.clear();
    }

    // The script and the observer are references too, so a Player must not outlive the arguments
    // of playScript().
    HeadlessRunner& runner_;
    const Script& script_;
    const FrameObserver& afterFrame_;
    std::size_t next_ = 0;
    std::vector<const ScriptCommand*> pendingCaptures_;
    bool failed_ = false;
};

}  // namespace

int playScript(HeadlessRunner& runner, const Script& script, std::optional<unsigned long> frameLimit,
               const FrameObserver& afterFrame) {
    return Player(runner, script, afterFrame).play(lastFrame(script, frameLimit));
}

}  // namespace engine
