/*
 * Opens a recorded game from either a link's code or the newest file on the shelf. Each way only
 * has to produce the replay's text; one shared routine then parses it and lays out the progress it
 * began with. Whatever stops this is returned as a sentence in `problem`.
 */
#include "PageReplay.h"

#include <cstdio>
#include <filesystem>

#include "core/FileUtils.h"
#include "runtime/ReplayProgress.h"
#include "runtime/ReplayShelf.h"
#include "runtime/ShareCode.h"

namespace web {

namespace {

// Both ways of opening use this one folder.
constexpr const char* kReplayDataDir = "/replay-data";

// The header and the script are parsed before anything is written, so a damaged replay leaves the
// folder alone. `replay` may be partly filled on failure, for instance with a header but no valid
// script, so use it only after true.
bool openReplayText(const std::string& text, PageReplay& replay, std::string& problem) {
    std::string error;
    switch (engine::parseReplayHeader(text, replay.header, error)) {
        case engine::ReplayHeaderStatus::Absent: problem = "the link holds no recorded game"; return false;
        case engine::ReplayHeaderStatus::Damaged: problem = "the recorded game: " + error; return false;
        case engine::ReplayHeaderStatus::Read: break;
    }
    engine::ScriptError scriptError;
    if (!engine::parseScript(text, replay.script, scriptError)) {
        problem = "the recorded game, line " + std::to_string(scriptError.line) + ": " + scriptError.reason;
        return false;
    }
    const std::string mismatch = engine::describeVersionMismatch(replay.header, SKETCH_VERSION);
    // A version mismatch is only printed; opening goes on.
    if (!mismatch.empty()) {
        std::fprintf(stderr, "sketch-hoops: the shared game: %s\n", mismatch.c_str());
    }
    std::error_code ignored;
    std::filesystem::create_directories(kReplayDataDir, ignored);
    replay.dataDir = kReplayDataDir;
    engine::storeReplayProgress(replay.dataDir, replay.header.store);
    return true;
}

}  // namespace

bool openPageReplay(const std::string& code, PageReplay& replay, std::string& problem) {
    std::string text, error;
    if (!engine::decodeShareCode(code, text, error)) {
        problem = "the link's code is damaged or not from Sketch Hoops (" + error + ")";
        return false;
    }
    return openReplayText(text, replay, problem);
}

bool openNewestSession(const std::string& folder, PageReplay& replay, std::string& problem) {
    const std::string path = engine::ReplayShelf::newest(folder);
    // An empty path means the shelf has no session, which gets its own message, apart from a file
    // that is there but cannot be read.
    if (path.empty()) {
        problem = "no game has been kept on this browser yet";
        return false;
    }
    std::string text, error;
    if (!engine::FileUtils::instance().readFile(path, text, error)) {
        problem = "the kept game " + path + " cannot be read: " + error;
        return false;
    }
    return openReplayText(text, replay, problem);
}

}  // namespace web
