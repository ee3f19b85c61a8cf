#pragma once
#include <filesystem>
#include <string>

namespace assetgen {

// Writes icon-192.png and icon-512.png into `dir`.
bool writeWebIcons(const std::filesystem::path& dir, std::string& error);

}  // namespace assetgen
