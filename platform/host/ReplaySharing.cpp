/*
 * Turns a session's replay into something the player can pass on: a link with the replay coded in
 * its fragment, or a file in the replay folder. Both functions return false with a reason in
 * `error`, and fill their result only on success.
 */
#include "host/ReplaySharing.h"

#include <filesystem>

#include "core/DurableFile.h"
#include "host/HostRecords.h"
#include "runtime/ShareCode.h"

namespace host {

namespace {

// Far more than a player saves in a second.
constexpr int kMostNamesTried = 1000;

std::string nameFor(const std::string& stamp, int attempt) {
    return "sketch-hoops-" + stamp + (attempt > 1 ? "-" + std::to_string(attempt) : "") + ".replay";
}

}  // namespace

bool replayLink(const std::string& replay, const std::string& sharePage, std::string& link, std::string& error) {
    std::string code;
    if (!engine::encodeShareCode(replay, code, error)) {
        return false;
    }
    // Without a '#', find gives npos and substr keeps the whole page; "index.html#top" is cut to
    // "index.html" before the code is added.
    link = sharePage.substr(0, sharePage.find('#')) + "#replay=" + code;
    return true;
}

bool saveReplay(const std::string& dataDir, const std::string& replay, const std::string& stamp, std::string& saved,
                std::string& error) {
    const std::filesystem::path folder = std::filesystem::path(dataDir) / kReplayFolder;
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) {
        error = "cannot create " + folder.string() + ": " + failure.message();
        return false;
    }
    for (int attempt = 1; attempt <= kMostNamesTried; ++attempt) {
        const std::string name = nameFor(stamp, attempt);
        // If the check itself fails it answers false, so the write is attempted and supplies the
        // reason.
        if (std::filesystem::exists(folder / name, failure)) {
            continue;
        }
        // A failed write ends the search; only a taken name leads to the next number.
        if (!engine::writeDurably(folder.string(), (folder / name).string(), replay, error)) {
            return false;
        }
        saved = (std::filesystem::path(kReplayFolder) / name).string();
        return true;
    }
    error = "every name for " + stamp + " in " + folder.string() + " is taken";
    return false;
}

std::string localTimeStamp() { return localTimeText("%Y-%m-%d-%H-%M-%S"); }

}  // namespace host
