#pragma once
#include <string>

namespace engine {

// Replaces the file at `path` (inside `directory`) so that after a crash it holds either
// the old or the new contents. False, with the reason in `error`, when it cannot be
// written; the old file is then untouched. (Implemented beside the key-value store, its
// first user.)
bool writeDurably(const std::string& directory, const std::string& path, const std::string& data,
                  std::string& error);

}  // namespace engine
