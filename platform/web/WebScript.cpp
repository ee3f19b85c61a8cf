/*
 * Connects the runtime's script player to the running game. The player is built with callbacks
 * that place a script's points in the game's frame and send the application to the background and
 * back. Captured dumps are taken from it separately and printed with the running scene.
 */
#include "WebScript.h"

#include <cstdio>
#include <string>

#include "core/Application.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "runtime/JsonWriter.h"
#include "runtime/SceneDump.h"
#include "runtime/Trace.h"

namespace web {

namespace {

void lifecycle(engine::Trace& trace, const char* op, void (engine::Application::*handler)()) {
    // The trace gets its line before the handler runs, and also when there is no application to
    // call.
    trace.app(op);
    if (engine::Application* app = engine::Application::getInstance()) {
        (app->*handler)();
    }
}

// The trace is held by reference and must outlive every use of the callbacks.
engine::ScriptPlayer::Runner pageRunner(engine::Trace& trace, float pixelRatio) {
    return {
        .toFrame =
            [pixelRatio](engine::Vec2 cssPoint) {
                // At a ratio of 2, the point (100, 50) becomes window pixel (200, 100).
                const engine::Vec2 window{cssPoint.x * pixelRatio, cssPoint.y * pixelRatio};
                return engine::Director::instance().getFrameTransform().toFrame(window);
            },
        .background = [&trace] { lifecycle(trace, "background", &engine::Application::applicationDidEnterBackground); },
        .foreground =
            [&trace] { lifecycle(trace, "foreground", &engine::Application::applicationWillEnterForeground); }};
}

void printDump(const std::string& file) {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    std::string line = "{\"file\":";
    engine::appendJsonString(line, file);
    // Without a running scene the value is a JSON null.
    line += ",\"scene\":" + (scene ? engine::dumpSceneJson(*scene) : std::string("null")) + "}";
    std::printf("dump: %s\n", line.c_str());
}

}  // namespace

WebScript::WebScript(engine::Script script, engine::Trace& trace, float pixelRatio) :
    player_(std::move(script), pageRunner(trace, pixelRatio)) {}

void WebScript::printDumps() {
    player_.takeCaptures([](const engine::ScriptCommand& command) {
        if (command.action == engine::ScriptAction::Dump) {
            printDump(command.file);
        }
    });
}

}  // namespace web
