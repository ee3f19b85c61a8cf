/*
 * Small helpers for test set-up: counts taken from the environment, a self-removing temporary
 * folder, and whole-file text reading and writing.
 */
#include "TestEnvironment.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace robustness {

// Unset or empty gives the fallback; "0", "-5" or "20x" throws, so a mistyped count cannot pass
// unnoticed.
long environmentNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) {
        return fallback;
    }
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end != '\0' || value <= 0) {
        throw std::invalid_argument(std::string(name) + " must be a positive whole number, not '" + text + "'");
    }
    return value;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sketch-hoops-robustness-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// A missing file reads as "", which lets callers poll for one that is yet to appear.
std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace robustness
