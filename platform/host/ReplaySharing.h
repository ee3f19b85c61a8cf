#pragma once
#include <string>

namespace host {

// What the desktop offers to do with the session being played: a link that carries it
// whole (the share page, with the replay's share code in the fragment, which the browser
// build plays back; no server keeps anything), and a dated file in the data folder.
//
// The page that `scripts/play --web` serves; --share-page names another (the site's own).
inline constexpr const char* kDefaultSharePage = "http://127.0.0.1:8000/index.html";
inline constexpr const char* kReplayFolder = "replays";

// The share page without its own fragment, then "#replay=" and the code. False, with the
// reason, for a replay that cannot be coded.
bool replayLink(const std::string& replay, const std::string& sharePage, std::string& link, std::string& error);

// Writes the replay durably as "<dataDir>/replays/sketch-hoops-<stamp>.replay" (with "-2",
// "-3", ... when that name is taken), the folder made when missing. `saved` is the file's
// path from the data folder. False, with the reason, when it cannot be written.
bool saveReplay(const std::string& dataDir, const std::string& replay, const std::string& stamp, std::string& saved,
                std::string& error);

// The local date and time to the second, as a file name takes it: "2026-12-24-20-15-30".
std::string localTimeStamp();

}  // namespace host
