#pragma once
#include <string>

#include "core/EventDispatcher.h"
#include "core/KeyCode.h"
#include "core/Math.h"
#include "runtime/ReplayHeader.h"
#include "runtime/Script.h"

namespace engine {

// Keeps a session's inputs by frame as a headless script under its replay header, so that
// the headless runner plays the session again. With a file, what was recorded is written
// to it durably every few seconds of play and at the end, so that a crash loses at most
// those seconds.
class InputRecorder {
public:
    static constexpr unsigned long kFramesBetweenWrites = 300;  // 5 s at 60 steps a second

    explicit InputRecorder(std::string path = "");  // "" = kept in memory only

    void begin(const ReplayHeader& header);
    // The script's commands: down, move, up with a point; back, background, foreground
    // without (and the quit of finish()).
    void touch(unsigned long frame, ScriptAction action, Vec2 point);
    void command(unsigned long frame, ScriptAction action);
    // An input the game received, as its dispatcher tells it (the point in window pixels):
    // a touch's begin, move and end, and the back key; the rest no script command stands for.
    void input(unsigned long frame, EventDispatcher::Input input, Vec2 windowPoint, KeyCode key);
    // Writes the file when something new was recorded more than the interval ago.
    void writeIfDue(unsigned long frame);
    // Ends the session at `frame` with a quit, so that a replay ends where the session did
    // (the game may have gone on for a while after the last input: a ball in the air, the
    // game over and its store writes), and writes the file now; false, with the reason on
    // stderr, when it cannot. Inputs after it are not recorded.
    bool finish(unsigned long frame);

    const std::string& text() const { return text_; }

private:
    bool write();

    std::string path_;
    std::string text_;
    bool unwritten_ = false;
    unsigned long lastWrite_ = 0;
    bool failed_ = false;
    bool finished_ = false;
};

}  // namespace engine
