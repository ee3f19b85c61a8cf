// The tests' own folders, made as the runs make theirs.
#include "support/TemporaryFolder.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "core/TemporaryFolder.h"

namespace test_support {

TemporaryFolder::TemporaryFolder(const std::string& stem) : path_(engine::makeTemporaryFolder(stem)) {
    // Throwing here means the destructor never runs, so remove_all never sees the empty path.
    if (path_.empty()) {
        throw std::runtime_error("cannot create a temporary folder: " + std::string(std::strerror(errno)));
    }
}

TemporaryFolder::~TemporaryFolder() {
    // The overload taking an error code reports a failed removal through it instead of throwing,
    // which from a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

const std::filesystem::path& programFolder() {
    static const TemporaryFolder folder("sketch-hoops-tests");
    return folder.path();
}

}  // namespace test_support
