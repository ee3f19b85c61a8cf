#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"

namespace engine {

enum class ScriptAction { Down, Move, Up, Back, Background, Foreground, Shot, Dump, Quit };

// One line of a headless script: what to do before the update of which frame.
struct ScriptCommand {
    unsigned long frame = 0;
    ScriptAction action = ScriptAction::Quit;
    Vec2 point;        // Down, Move, Up
    std::string file;  // Shot, Dump
    int line = 0;
    bool operator==(const ScriptCommand&) const = default;
};

struct ScriptError {
    int line = 0;  // 0: the script as a whole (it could not be read)
    std::string reason;
};

// Commands in the order they apply: by frame, then by line.
struct Script {
    std::vector<ScriptCommand> commands;
};

// One command a line; '#' starts a comment; blank lines are skipped.
bool parseScript(std::string_view text, Script& script, ScriptError& error);
bool loadScript(const std::string& path, Script& script, ScriptError& error);
// The command's word in a script line ("down", "background", ...): each is spelled once,
// in the script's table of commands, for the parser, the recorder and the share code.
std::string_view scriptVerb(ScriptAction action);
// "script FILE:LINE: reason"
std::string describeScriptError(const std::string& path, const ScriptError& error);

}  // namespace engine
