#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "core/Math.h"
#include "runtime/Script.h"

namespace engine {

// Plays a script into a running game, the one way for the headless runner, a window's
// replay and a page's script: the commands of a frame number go in just before the game
// step of that number. Each runner hands in its own point mapping (a script counts in the
// pixels of the window it was made for, origin lower left; the game in its frame) and
// its own lifecycle, and captures the shots and dumps once the step has run and the frame
// is drawn. The back key goes to the game's key listeners.
class ScriptPlayer {
public:
    struct Runner {
        std::function<Vec2(Vec2)> toFrame;  // a command's point into the game's frame
        std::function<void()> background;
        std::function<void()> foreground;
    };

    ScriptPlayer(Script script, Runner runner);

    // Applies every command due before game step `step`, in order; false once the script
    // quits (the commands after the quit are never applied).
    bool applyUpTo(unsigned long step);
    // Every command has been applied: from here on the game runs on its own.
    bool finished() const { return next_ >= script_.commands.size(); }
    // The frame after the last command: where a run with no other end stops.
    unsigned long endFrame() const;

    // The shots and dumps applied since the last call, each once, in order.
    void takeCaptures(const std::function<void(const ScriptCommand&)>& capture);

private:
    void apply(const ScriptCommand& command);

    Script script_;
    Runner runner_;
    std::size_t next_ = 0;
    std::vector<const ScriptCommand*> captures_;
};

}  // namespace engine
