#include "WebScript.h"

#include "Application.h"
#include "Director.h"
#include "EventDispatcher.h"
#include "Trace.h"

namespace web {

namespace {

void lifecycle(engine::Trace& trace, const char* op, void (engine::Application::*handler)()) {
    trace.app(op);
    if (engine::Application* app = engine::Application::getInstance()) {
        (app->*handler)();
    }
}

}  // namespace

bool WebScript::applyFrame(unsigned long frame) {
    const auto& commands = script_.commands;
    while (next_ < commands.size() && commands[next_].frame <= frame) {
        const engine::ScriptCommand& command = commands[next_++];
        if (command.action == engine::ScriptAction::Quit) {
            return false;
        }
        apply(command);
    }
    return true;
}

void WebScript::apply(const engine::ScriptCommand& command) {
    engine::EventDispatcher& events = engine::Director::instance().getEventDispatcher();
    using engine::ScriptAction;
    switch (command.action) {
    case ScriptAction::Down: events.dispatchTouchBegan(command.point); break;
    case ScriptAction::Move: events.dispatchTouchMoved(command.point); break;
    case ScriptAction::Up: events.dispatchTouchEnded(command.point); break;
    case ScriptAction::Back: events.dispatchKeyReleased(engine::KeyCode::Back); break;
    case ScriptAction::Background:
        lifecycle(trace_, "background", &engine::Application::applicationDidEnterBackground);
        break;
    case ScriptAction::Foreground:
        lifecycle(trace_, "foreground", &engine::Application::applicationWillEnterForeground);
        break;
    case ScriptAction::Shot:
    case ScriptAction::Dump:
    case ScriptAction::Quit: break;
    }
}

}  // namespace web
