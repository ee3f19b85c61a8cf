/*
 * Writes bytes to a file, replacing old content and creating its folder first, and reports failure
 * through a message.
 */
#include "FileOutput.h"

#include <filesystem>
#include <fstream>
#include <system_error>

bool writeFileBytes(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) {
        error = "cannot create folder " + folder.string() + ": " + failure.message();
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered bytes, so a write that fails late shows up in the check below.
    file.close();
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}
