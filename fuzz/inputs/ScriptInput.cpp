/*
 * Feeds the raw bytes to the script parser and, when it rejects them, also formats the error it
 * reported.
 */
#include <string_view>

#include "FuzzInputs.h"
#include "runtime/Script.h"

namespace fuzz {

void parseScript(const std::uint8_t* data, std::size_t size) {
    engine::Script script;
    engine::ScriptError error;
    if (!engine::parseScript(std::string_view(reinterpret_cast<const char*>(data), size), script, error)) {
        engine::describeScriptError("fuzz.txt", error);
    }
}

}  // namespace fuzz
