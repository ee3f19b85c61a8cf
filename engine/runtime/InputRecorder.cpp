/*
 * Turns a session's input into script text, one line per command, and saves it. begin puts the
 * replay header at the start of text_; input translates the dispatcher's events into touch and
 * command, which append lines and set unwritten_. writeIfDue and finish go through write, which
 * saves the whole text and clears the flag on success. Call begin first, since it replaces
 * whatever text_ holds.
 */
#include "runtime/InputRecorder.h"

#include <cstdio>
#include <filesystem>

#include "core/DurableFile.h"
#include "core/FloatText.h"

namespace engine {

namespace {

void appendFloat(std::string& text, float value) {
    char digits[kFloatTextCapacity];
    text.append(digits, formatFloat(value, digits));
}

// A bare file name such as "run.replay" has an empty parent path, which becomes "." for the
// current folder.
std::string folderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

}  // namespace

InputRecorder::InputRecorder(std::string path) : path_(std::move(path)) {}

void InputRecorder::begin(const ReplayHeader& header) {
    text_ = formatReplayHeader(header);
    unwritten_ = true;
    write();
}

void InputRecorder::touch(unsigned long frame, ScriptAction action, Vec2 point) {
    if (finished_) {
        return;
    }
    text_ += std::to_string(frame) + " ";
    text_ += scriptVerb(action);
    text_ += ' ';
    appendFloat(text_, point.x);
    text_ += ' ';
    appendFloat(text_, point.y);
    text_ += '\n';
    unwritten_ = true;
}

void InputRecorder::command(unsigned long frame, ScriptAction action) {
    if (finished_) {
        return;
    }
    text_ += std::to_string(frame) + " ";
    text_ += scriptVerb(action);
    text_ += '\n';
    unwritten_ = true;
}

void InputRecorder::input(unsigned long frame, EventDispatcher::Input input, Vec2 windowPoint, KeyCode key) {
    switch (input) {
        case EventDispatcher::Input::TouchBegan: touch(frame, ScriptAction::Down, windowPoint); break;
        case EventDispatcher::Input::TouchMoved: touch(frame, ScriptAction::Move, windowPoint); break;
        case EventDispatcher::Input::TouchEnded: touch(frame, ScriptAction::Up, windowPoint); break;
        case EventDispatcher::Input::TouchCancelled: break;
        case EventDispatcher::Input::KeyReleased:
            if (key == KeyCode::Back) command(frame, ScriptAction::Back);
            break;
    }
}

// lastWrite_ moves before the write is tried, so a failed write is tried again 300 frames later
// and not on the next frame. After a write at frame 300, a line recorded at 310 waits until 600;
// if the first new line comes at 650, it is due at once.
void InputRecorder::writeIfDue(unsigned long frame) {
    if (unwritten_ && frame >= lastWrite_ + kFramesBetweenWrites) {
        lastWrite_ = frame;
        write();
    }
}

// An empty text_ means that nothing was begun or recorded, so no quit is added. finished_ is set
// after command, which would otherwise drop the quit, and it keeps a second call from adding
// another.
bool InputRecorder::finish(unsigned long frame) {
    if (!finished_ && !text_.empty()) {
        command(frame, ScriptAction::Quit);
        finished_ = true;
    }
    return write() && !failed_;
}

// A failure is named once; later writes keep trying, quietly.
bool InputRecorder::write() {
    if (path_.empty() || !unwritten_) {
        return true;
    }
    std::string error;
    if (!isReplaceableFile(path_, error) || !writeDurably(folderOf(path_), path_, text_, error)) {
        if (!failed_) {
            std::fprintf(stderr, "sketch-hoops: cannot write the input recording %s: %s\n", path_.c_str(),
                         error.c_str());
        }
        failed_ = true;
        return false;
    }
    // Stays set after a failure, so the next attempt sends the whole text again.
    unwritten_ = false;
    return true;
}

}  // namespace engine
