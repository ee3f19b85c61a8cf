#include "WebScript.h"

#include <cstdio>

#include "core/Application.h"
#include "core/Director.h"
#include "core/EventDispatcher.h"
#include "core/Scene.h"
#include "runtime/JsonWriter.h"
#include "runtime/SceneDump.h"
#include "runtime/Trace.h"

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
        case ScriptAction::Down: events.dispatchTouchBegan(inFrame(command.point)); break;
        case ScriptAction::Move: events.dispatchTouchMoved(inFrame(command.point)); break;
        case ScriptAction::Up: events.dispatchTouchEnded(inFrame(command.point)); break;
        case ScriptAction::Back: events.dispatchKeyReleased(engine::KeyCode::Back); break;
        case ScriptAction::Background:
            lifecycle(trace_, "background", &engine::Application::applicationDidEnterBackground);
            break;
        case ScriptAction::Foreground:
            lifecycle(trace_, "foreground", &engine::Application::applicationWillEnterForeground);
            break;
        case ScriptAction::Dump: pendingDumps_.push_back(command.file); break;
        case ScriptAction::Shot:
        case ScriptAction::Quit: break;
    }
}

engine::Vec2 WebScript::inFrame(engine::Vec2 cssPoint) const {
    const engine::Vec2 window{cssPoint.x * pixelRatio_, cssPoint.y * pixelRatio_};
    return engine::Director::instance().getFrameTransform().toFrame(window);
}

void WebScript::printDumps() {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    for (const std::string& file : pendingDumps_) {
        std::string line = "{\"file\":";
        engine::appendJsonString(line, file);
        line += ",\"scene\":" + (scene ? engine::dumpSceneJson(*scene) : std::string("null")) + "}";
        std::printf("dump: %s\n", line.c_str());
    }
    pendingDumps_.clear();
}

}  // namespace web
