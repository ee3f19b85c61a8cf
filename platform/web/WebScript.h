#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "headless/Script.h"

namespace engine {
class Trace;
}

namespace web {

// A headless runner's script played in the browser: before each frame, the commands of
// that frame go to the game as the headless runner applies them (window pixels, origin
// lower left). A dump goes to the console, once its frame has run, as "dump: " and
// {"file": its name, "scene": the tree}; a shot has nowhere to go on a page and is skipped.
class WebScript {
public:
    WebScript(engine::Script script, engine::Trace& trace) : script_(std::move(script)), trace_(trace) {}

    // False once the script has quit.
    bool applyFrame(unsigned long frame);
    bool finished() const { return next_ >= script_.commands.size(); }
    void printDumps();  // the dumps of the frame that has just run

private:
    void apply(const engine::ScriptCommand& command);

    engine::Script script_;
    engine::Trace& trace_;
    std::size_t next_ = 0;
    std::vector<std::string> pendingDumps_;
};

}  // namespace web
