#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace test_support {

// The whole of a file's bytes; "" when it cannot be opened.
std::string readFile(const std::filesystem::path& path);
// Makes `contents` the whole of the file, created or truncated.
void writeFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace test_support
