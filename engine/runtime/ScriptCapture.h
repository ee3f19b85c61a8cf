#pragma once
#include <functional>
#include <string>

#include "runtime/Script.h"

namespace engine {

// Takes the picture of the frame just drawn as a PNG; false when it cannot be written,
// with `error` set (or left empty where the shooter has logged why itself).
using TakeShot = std::function<bool(const std::string& pngPath, std::string& error)>;

// Writes a script's shot or dump of the frame just run and drawn, where the command names:
// a shot is the picture `shoot` takes, a dump the running scene as JSON, one line. False,
// with the failure named on stderr; the run goes on.
bool writeCapture(const ScriptCommand& command, const TakeShot& shoot);

}  // namespace engine
