/*
 * Feeds a script's commands to the game, keeping one position in the list. For each step the
 * caller runs applyUpTo(), then the step and its drawing, then takeCaptures(), because shots and
 * dumps are only queued when their turn comes.
 */
#include "runtime/ReplayFeed.h"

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

ReplayFeed::ReplayFeed(Script script, Size recordedWindow, Runner runner) :
    script_(std::move(script)),
    recorded_(FrameTransform::fit(FrameTransform::frameFor(recordedWindow), recordedWindow)),
    runner_(std::move(runner)) {}

bool ReplayFeed::applyUpTo(unsigned long step) {
    const std::vector<ScriptCommand>& commands = script_.commands;
    // The loop stops at the first later command, so the script has to be in frame order. With
    // commands at frames 3, 3 and 5, step 4 applies the first two.
    while (next_ < commands.size() && commands[next_].frame <= step) {
        const ScriptCommand& command = commands[next_++];
        if (command.action == ScriptAction::Quit) {
            // Makes finished() true. The caller has to act on this false, as later calls find no
            // commands left and return true.
            next_ = commands.size();
            return false;
        }
        apply(command);
    }
    return true;
}

void ReplayFeed::apply(const ScriptCommand& command) {
    EventDispatcher& events = Director::instance().getEventDispatcher();
    const Vec2 point = recorded_.toFrame(command.point);
    switch (command.action) {
        case ScriptAction::Down: events.dispatchTouchBegan(point); break;
        case ScriptAction::Move: events.dispatchTouchMoved(point); break;
        case ScriptAction::Up: events.dispatchTouchEnded(point); break;
        case ScriptAction::Back: events.dispatchKeyReleased(KeyCode::Back); break;
        case ScriptAction::Background: call(runner_.background); break;
        case ScriptAction::Foreground: call(runner_.foreground); break;
        case ScriptAction::Shot:
        // The queue points into script_.commands, which must not change before takeCaptures() has
        // run.
        case ScriptAction::Dump: captures_.push_back(&command); break;
        case ScriptAction::Quit: break;
    }
}

void ReplayFeed::takeCaptures(const std::function<void(const ScriptCommand&)>& capture) {
    for (const ScriptCommand* command : captures_) {
        if (capture) {
            capture(*command);
        }
    }
    captures_.clear();
}

}  // namespace engine
