#pragma once
#include <filesystem>
#include <string>

#include "support/FileText.h"
#include "support/TemporaryFolder.h"

namespace robustness {

// A whole number from the environment (the soak sets the long counts), else `fallback`.
long environmentNumber(const char* name, long fallback);

using test_support::readFile;
using test_support::TemporaryFolder;
using test_support::writeFile;

// What the robustness runs' temporary folders are named after.
constexpr const char* kFolderStem = "sketch-hoops-robustness";

}  // namespace robustness
