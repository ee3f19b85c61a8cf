#include "runtime/ScriptCapture.h"

#include <cstdio>

#include "core/DurableFile.h"
#include "runtime/SceneDump.h"

namespace engine {

bool writeCapture(const ScriptCommand& command, const TakeShot& shoot) {
    const bool dump = command.action == ScriptAction::Dump;
    std::string error;
    const bool written =
        dump ? writeWholeFile(command.file, dumpRunningScene() + '\n', error) : shoot(command.file, error);
    if (!written) {
        // A shooter that has named the failure in its own log line leaves `error` empty.
        std::fprintf(stderr, "%s: cannot write %s%s%s\n", dump ? "dump" : "shot", command.file.c_str(),
                     error.empty() ? "" : ": ", error.c_str());
    }
    return written;
}

}  // namespace engine
