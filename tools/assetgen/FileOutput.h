#pragma once

#include <cstdint>
#include <span>
#include <string>

// Writes `bytes` to `path`, creating its folders; on failure says which file and why.
bool writeFileBytes(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error);
