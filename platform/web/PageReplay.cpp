#include "PageReplay.h"

#include <cstdio>
#include <filesystem>

#include "ReplaySettings.h"
#include "runtime/ShareCode.h"

namespace web {

namespace {

constexpr const char* kReplayDataDir = "/replay-data";

}  // namespace

bool openPageReplay(const std::string& code, PageReplay& replay, std::string& problem) {
    std::string text, error;
    if (!engine::decodeShareCode(code, text, error)) {
        problem = "the link's code is damaged or not from Sketch Hoops (" + error + ")";
        return false;
    }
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
    if (!mismatch.empty()) {
        std::fprintf(stderr, "sketch-hoops: the shared game: %s\n", mismatch.c_str());
    }
    std::error_code ignored;
    std::filesystem::create_directories(kReplayDataDir, ignored);
    replay.dataDir = kReplayDataDir;
    desktop::storeReplayProgress(replay.dataDir, replay.header.store);
    return true;
}

}  // namespace web
