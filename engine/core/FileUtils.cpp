#include "core/FileUtils.h"

#include <filesystem>

#include "core/RegularFile.h"

namespace engine {

namespace {

// Far above any picture, sheet, font or sound of the game; a file beyond it is not one.
constexpr std::size_t kLargestAssetFile = 64 * 1024 * 1024;

}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils* files = new FileUtils();
    return *files;
}

std::string FileUtils::fullPath(const std::string& path) const {
    if (path.empty() || path.front() == '/' || root_.empty()) {
        return path;
    }
    return root_ + "/" + path;
}

bool FileUtils::exists(const std::string& path) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(fullPath(path), ignored);
}

bool FileUtils::readFile(const std::string& path, std::string& contents, std::string& error) const {
    return readRegularFile(fullPath(path), kLargestAssetFile, contents, error) == FileReadStatus::Read;
}

}  // namespace engine
