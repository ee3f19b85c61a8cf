#pragma once

#include "Synth.h"

#include <cstdint>

// The trees, paths and walls of a park answer a call with many faint, dull reflections that
// merge into a short tail, not with one echo.
namespace synth {

// Adds to `out` the park's diffuse tail of `send` (both in left and right channels of one
// loop's length): reflections at scattered delays up to a fifth of a second, falling
// exponentially and darker than the call, drawn apart for the two ears. The tail wraps round
// the loop's end to its start, so the loop stays seamless.
void addDiffuseReverb(Channels& out, const Channels& send, std::uint32_t seed);

}  // namespace synth
