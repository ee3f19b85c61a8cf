#pragma once

namespace engine {

// Sums of float frame times fall a hair short of the round values they stand for
// (60 x 1/60 s is not exactly 1 s); a deadline this close counts as reached.
constexpr float kTimeTolerance = 1e-4f;

inline bool timeReached(float elapsed, float deadline) { return elapsed + kTimeTolerance >= deadline; }

}  // namespace engine
