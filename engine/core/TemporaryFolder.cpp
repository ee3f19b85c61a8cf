// Folders for runs that must not touch anyone's real progress.
#include "core/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

std::string makeTemporaryFolder(const std::string& stem) {
    std::string pattern = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
    return mkdtemp(pattern.data()) ? pattern : "";
}

}  // namespace engine
