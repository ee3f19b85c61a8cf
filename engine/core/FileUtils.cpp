#include "core/FileUtils.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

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
    const std::string full = fullPath(path);
    std::error_code code;
    if (std::filesystem::is_directory(full, code)) {
        error = "is a folder";
        return false;
    }
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        error = "read error";
        return false;
    }
    contents = buffer.str();
    return true;
}

}  // namespace engine
