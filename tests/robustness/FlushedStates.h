#pragma once
#include <optional>
#include <string>
#include <vector>

#include "SavedFiles.h"

namespace robustness {

// The store contents that a run asked to be flushed, in order, rebuilt from its trace:
// the first is the file the run started from (nothing when there was none), then one per
// "store_flush" line, each holding every "store" write before it. The trace line of a
// flush is written before the file is, so a run killed at any moment leaves the file at
// the last state or the one before it.
std::vector<std::optional<StoreValues>> flushedStates(const std::optional<StoreValues>& initial,
                                                      const std::string& traceText);

// The states a file may hold after the run was killed: the last two of `states`.
std::vector<std::optional<StoreValues>> statesPossibleAfterKill(const std::vector<std::optional<StoreValues>>& states);

}  // namespace robustness
