#pragma once
#include <string>

#include "runtime/ReplayHeader.h"
#include "runtime/Script.h"

namespace web {

// A shared game opened on the page (index.html#replay=CODE), or the newest game kept on
// this browser (index.html#replay): the code turned back into the session's replay, or the
// file read, its header read, and the stored progress the session began with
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
// The newest session on the shelf in `folder` (index.html#replay), likewise.
bool openNewestSession(const std::string& folder, PageReplay& replay, std::string& problem);

}  // namespace web
