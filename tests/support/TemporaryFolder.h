#pragma once
#include <filesystem>
#include <string>

namespace test_support {

// A fresh folder under the system's temporary folder, "<stem>-XXXXXX", removed with all it
// holds when the object goes; a test's files never meet another run's. Throws
// std::runtime_error when none can be made.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& stem);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// This test program's own temporary folder, made at the first call and removed when the
// program ends: for files a test names itself, which another checkout's run of the same
// test must never meet.
const std::filesystem::path& programFolder();

}  // namespace test_support
