/*
 * Feeds a sorted script to the game: applyUpTo sends the touches and the back key to the
 * director's event dispatcher, and the lifecycle commands to the runner. Shots and dumps only
 * queue up there, until takeCaptures hands them over after the frame is drawn.
 */
#include "runtime/ScriptPlayer.h"

#include "core/Director.h"
#include "core/EventDispatcher.h"

namespace engine {

namespace {

void call(const std::function<void()>& handler) {
    if (handler) {
        handler();
    }
}

}  // namespace

ScriptPlayer::ScriptPlayer(Script script, Runner runner) : script_(std::move(script)), runner_(std::move(runner)) {}

bool ScriptPlayer::applyUpTo(unsigned long step) {
    const std::vector<ScriptCommand>& commands = script_.commands;
    while (next_ < commands.size() && commands[next_].frame <= step) {
        const ScriptCommand& command = commands[next_++];
        if (command.action == ScriptAction::Quit) {
            // Drops the rest of the script, so finished() turns true. A later call finds nothing
            // due and returns true again: the caller must act on this one false.
            next_ = commands.size();
            return false;
        }
        apply(command);
    }
    return true;
}

// The list is sorted, so the last command has the highest frame: a quit at 120 gives 121.
unsigned long ScriptPlayer::endFrame() const {
    return script_.commands.empty() ? 1 : script_.commands.back().frame + 1;
}

void ScriptPlayer::apply(const ScriptCommand& command) {
    EventDispatcher& events = Director::instance().getEventDispatcher();
    switch (command.action) {
        case ScriptAction::Down: events.dispatchTouchBegan(runner_.toFrame(command.point)); break;
        case ScriptAction::Move: events.dispatchTouchMoved(runner_.toFrame(command.point)); break;
        case ScriptAction::Up: events.dispatchTouchEnded(runner_.toFrame(command.point)); break;
        case ScriptAction::Back: events.dispatchKeyReleased(KeyCode::Back); break;
        case ScriptAction::Background: call(runner_.background); break;
        case ScriptAction::Foreground: call(runner_.foreground); break;
        case ScriptAction::Shot:
        // Points into script_.commands, which nothing changes after construction, so the pointer
        // stays good until takeCaptures.
        case ScriptAction::Dump: captures_.push_back(&command); break;
        case ScriptAction::Quit: break;
    }
}

void ScriptPlayer::takeCaptures(const std::function<void(const ScriptCommand&)>& capture) {
    for (const ScriptCommand* command : captures_) {
        if (capture) {
            capture(*command);
        }
    }
    captures_.clear();
}

}  // namespace engine
