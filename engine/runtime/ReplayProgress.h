#pragma once
#include <string>
#include <vector>

#include "core/KeyValueStore.h"

namespace engine {

// Writes a replay's starting progress as the store of `folder`, before the run begins, so
// that the trace shows none of it.
void storeReplayProgress(const std::string& folder, const std::vector<KeyValueStore::Entry>& entries);

}  // namespace engine
