#pragma once
#include <string>

namespace engine {

// Where asset files live; relative asset paths ("res/…", "fonts/…") are resolved here.
class FileUtils {
public:
    static FileUtils& instance();
    void setAssetRoot(const std::string& dir) { root_ = dir; }
    std::string fullPath(const std::string& path) const;  // absolute paths pass unchanged
    bool exists(const std::string& path) const;
    // Whole file; false, with `error` set, when it cannot be read, is no regular file or is
    // far larger than any asset.
    bool readFile(const std::string& path, std::string& contents, std::string& error) const;

private:
    FileUtils() = default;
    std::string root_ = "assets";
};

}  // namespace engine
