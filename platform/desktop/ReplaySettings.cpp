/*
 * Turns the header of a recorded session into command line settings and keeps the session's text
 * and window size for later use. load() reads the file and passes its text to apply(), which can
 * also be called directly with text already in memory. The object owns the temporary data folder
 * it may create, so it must outlive the run that uses it.
 */
#include "ReplaySettings.h"

#include <cstdio>
#include <stdexcept>

#include "core/FileUtils.h"
#include "core/TemporaryFolder.h"
#include "runtime/ReplayHeader.h"
#include "runtime/ReplayProgress.h"

namespace desktop {

namespace {

std::filesystem::path freshFolder() {
    const std::string folder = engine::makeTemporaryFolder("sketch-hoops-replay");
    if (folder.empty()) {
        // Thrown rather than returned through the error text, so callers of apply() must expect
        // both.
        throw std::runtime_error("cannot create a temporary data folder for the replay");
    }
    return folder;
}

}  // namespace

ReplaySettings::~ReplaySettings() {
    // Set only for a folder made here; one given with --data-dir is never removed.
    if (!ownFolder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(ownFolder_, ignored);
    }
}

bool ReplaySettings::apply(CommandLine& commandLine, const std::string& scriptText, const std::string& runningVersion,
                           std::string& error) {
    const bool replay = !commandLine.replayPath.empty();
    const std::string named = replay ? "replay " + commandLine.replayPath : "script " + commandLine.scriptPath;
    engine::ReplayHeader header;
    std::string reason;
    switch (engine::parseReplayHeader(scriptText, header, reason)) {
        case engine::ReplayHeaderStatus::Absent:
            if (replay) {
                error = named + ": not a recorded session (its first line is not \"# sketch-hoops replay " +
                        std::to_string(engine::ReplayHeader::kFormat) + "\")";
            }
            // A plain script passes with recordedWindow() still empty, which is how callers tell
            // it from a recorded session.
            return !replay;
        case engine::ReplayHeaderStatus::Damaged: error = named + ": " + reason; return false;
        case engine::ReplayHeaderStatus::Read: break;
    }
    const std::string mismatch = engine::describeVersionMismatch(header, runningVersion);
    if (!mismatch.empty()) {
        std::fprintf(stderr, "sketch-hoops: %s: %s\n", named.c_str(), mismatch.c_str());
    }
    // Taken from the header even when the command line gives its own size.
    recordedWindow_ = header.windowSize;
    recordedSession_ = scriptText;
    if (!commandLine.sizeGiven) commandLine.size = header.windowSize;
    if (!commandLine.seed) commandLine.seed = header.seed;
    if (!commandLine.languageGiven) commandLine.language = header.language;
    // The progress is stored now because the session reads its store from this folder when it
    // starts.
    if (!commandLine.dataDirGiven) {
        ownFolder_ = freshFolder();
        commandLine.dataDir = ownFolder_.string();
        engine::storeReplayProgress(commandLine.dataDir, header.store);
    }
    return true;
}

bool ReplaySettings::load(CommandLine& commandLine, const std::string& path, const std::string& runningVersion,
                          std::string& error) {
    std::string text;
    const std::string absolute = std::filesystem::absolute(path).string();
    if (!engine::FileUtils::instance().readFile(absolute, text, error)) {
        // The old error text, the reader's reason, is used to build the new one before it is
        // replaced.
        error = (commandLine.replayPath.empty() ? "script " : "replay ") + path + ": cannot be read: " + error;
        return false;
    }
    return apply(commandLine, text, runningVersion, error);
}

}  // namespace desktop
