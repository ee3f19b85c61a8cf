#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "core/FrameTransform.h"
#include "core/Math.h"
#include "runtime/Script.h"

namespace engine {

// Plays a script (a recorded session, or any headless script) into a running game as the
// headless runner does: the commands of a frame number go in just before the game step of
// that number. Touches count in the pixels of the window the script was made for (origin
// lower left) and reach the game through that window's frame, so a game laid out on the
// same frame gets the very points whatever window now shows it. The back key goes to the
// game's key listeners; the lifecycle and the captures are the runner's own, handed in.
class ReplayFeed {
public:
    struct Runner {
        std::function<void()> background;
        std::function<void()> foreground;
    };

    ReplayFeed(Script script, Size recordedWindow, Runner runner);

    // The frame the game is to lay out on, and where the recorded window held it.
    const FrameTransform& recordedFrame() const { return recorded_; }
    Size recordedWindow() const { return recorded_.window; }

    // Applies every command due before game step `step`, in order; false once the script
    // quits (the commands after the quit are never applied).
    bool applyUpTo(unsigned long step);
    // Every command has been applied: from here on the game runs on its own.
    bool finished() const { return next_ >= script_.commands.size(); }

    // The shots and dumps applied since the last call, each once: the runner captures its
    // frame after the step has run and the frame is drawn.
    void takeCaptures(const std::function<void(const ScriptCommand&)>& capture);

private:
    void apply(const ScriptCommand& command);

    Script script_;
    FrameTransform recorded_;
    Runner runner_;
    std::size_t next_ = 0;
    std::vector<const ScriptCommand*> captures_;
};

}  // namespace engine
