#pragma once
#include <string>

#include "runtime/ReplayHeader.h"
#include "runtime/Script.h"

namespace web {

// A shared game opened on the page (index.html#replay=CODE): the code turned back into the
// session's replay, its header read, and the stored progress the session began with
// written into a folder of its own in memory, so that watching never touches the viewer's
// own progress in /data.
struct PageReplay {
    engine::Script script;
    engine::ReplayHeader header;
    std::string dataDir;
};

// False, with one sentence for the page in `problem`, when the code is damaged or is no
// replay of ours. A replay of another version is named on the console and still played.
bool openPageReplay(const std::string& code, PageReplay& replay, std::string& problem);

}  // namespace web
