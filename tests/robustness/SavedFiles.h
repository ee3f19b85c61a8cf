#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace robustness {

// What a data folder's files hold, read independently of the code that wrote them.
using StoreValues = std::map<std::string, std::string>;  // key -> value text

// The entries of a store file; nothing, with `problem` set, when it is missing, empty,
// torn or otherwise not a whole store file.
std::optional<StoreValues> readStoreFile(const std::filesystem::path& path, std::string& problem);

// The scores of a leaderboard file (<leaderboard><entry score="N" .../>...).
std::optional<std::vector<int>> readLeaderboardFile(const std::filesystem::path& path, std::string& problem);

// The saved files of a folder whose names start with `prefix` ("leaderboard"), without the
// temporary and set-aside copies.
std::vector<std::filesystem::path> savedFilesStartingWith(const std::filesystem::path& dir, const std::string& prefix);
// Files that the engine or the host set aside as damaged ("*.damaged-*").
std::vector<std::filesystem::path> setAsideFiles(const std::filesystem::path& dir);

std::string describe(const std::optional<StoreValues>& values);

}  // namespace robustness
