#include "ReplaySettings.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "core/KeyValueStore.h"
#include "runtime/ReplayHeader.h"

namespace desktop {

namespace {

std::filesystem::path freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sketch-hoops-replay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a temporary data folder for the replay");
    }
    return pattern;
}

// Written before the run begins, so that the trace shows none of it.
void storeProgress(const std::string& folder, const std::vector<engine::KeyValueStore::Entry>& entries) {
    engine::KeyValueStore& store = engine::KeyValueStore::instance();
    store.open(folder);
    for (const engine::KeyValueStore::Entry& entry : entries) {
        if (entry.type == "int") {
            store.setIntegerForKey(entry.key, std::stoi(entry.text));
        } else {
            store.setBoolForKey(entry.key, entry.text == "true");
        }
    }
    store.flush();
}

}  // namespace

ReplaySettings::~ReplaySettings() {
    if (!ownFolder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(ownFolder_, ignored);
    }
}

bool ReplaySettings::apply(CommandLine& commandLine, const std::string& scriptText, const std::string& runningVersion,
                           std::string& error) {
    engine::ReplayHeader header;
    std::string reason;
    switch (engine::parseReplayHeader(scriptText, header, reason)) {
        case engine::ReplayHeaderStatus::Absent: return true;
        case engine::ReplayHeaderStatus::Damaged:
            error = "script " + commandLine.scriptPath + ": " + reason;
            return false;
        case engine::ReplayHeaderStatus::Read: break;
    }
    const std::string mismatch = engine::describeVersionMismatch(header, runningVersion);
    if (!mismatch.empty()) {
        std::fprintf(stderr, "sketch-hoops: script %s: %s\n", commandLine.scriptPath.c_str(), mismatch.c_str());
    }
    if (!commandLine.sizeGiven) commandLine.size = header.windowSize;
    if (!commandLine.seed) commandLine.seed = header.seed;
    if (!commandLine.languageGiven) commandLine.language = header.language;
    if (!commandLine.dataDirGiven) {
        ownFolder_ = freshFolder();
        commandLine.dataDir = ownFolder_.string();
        storeProgress(commandLine.dataDir, header.store);
    }
    return true;
}

}  // namespace desktop
