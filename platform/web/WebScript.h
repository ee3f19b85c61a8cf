#pragma once
#include "runtime/Script.h"
#include "runtime/ScriptPlayer.h"

namespace engine {
class Trace;
}

namespace web {

// A headless runner's script played in the browser by the runtime's script player: before
// each frame, the commands of that frame go to the game as the headless runner applies
// them (window pixels in CSS pixels, origin lower left, mapped into the game's frame). A
// dump goes to the console, once its frame has run, as "dump: " and {"file": its name,
// "scene": the tree}; a shot has nowhere to go on a page and is skipped.
class WebScript {
public:
    // `pixelRatio`: window pixels per CSS pixel, the unit of the script's coordinates.
    WebScript(engine::Script script, engine::Trace& trace, float pixelRatio);

    // False once the script has quit.
    bool applyFrame(unsigned long frame) { return player_.applyUpTo(frame); }
    void printDumps();  // the dumps of the frame that has just run

private:
    engine::ScriptPlayer player_;
};

}  // namespace web
