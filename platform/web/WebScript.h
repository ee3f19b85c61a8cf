#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "runtime/Script.h"

namespace engine {
class Trace;
}

namespace web {

// A headless runner's script played in the browser: before each frame, the commands of
// that frame go to the game as the headless runner applies them (window pixels in CSS
// pixels, origin lower left, mapped into the game's frame). A dump goes to the console, once its frame has run, as
// "dump: " and
// {"file": its name, "scene": the tree}; a shot has nowhere to go on a page and is skipped.
class WebScript {
public:
    // `pixelRatio`: window pixels per CSS pixel, the unit of the script's coordinates.
    WebScript(engine::Script script, engine::Trace& trace, float pixelRatio) :
        script_(std::move(script)), trace_(trace), pixelRatio_(pixelRatio) {}

    // False once the script has quit.
    bool applyFrame(unsigned long frame);
    bool finished() const { return next_ >= script_.commands.size(); }
    void printDumps();  // the dumps of the frame that has just run

private:
    void apply(const engine::ScriptCommand& command);
    engine::Vec2 inFrame(engine::Vec2 cssPoint) const;

    engine::Script script_;
    engine::Trace& trace_;
    float pixelRatio_;
    std::size_t next_ = 0;
    std::vector<std::string> pendingDumps_;
};

}  // namespace web
