#pragma once

#include "Synth.h"

// The background music: birds singing in the park over a soft wind. Every part loops
// seamlessly over the same length, so the mix does too.
namespace music {

inline constexpr float kLoopSeconds = 60.0f;

// Left and right channels of `kLoopSeconds` of bird calls; a call that runs past the end
// continues at the start.
synth::Channels makeBirdSong();
// Left and right channels of a quiet wind-and-pad bed of `kLoopSeconds`.
synth::Channels makeSoftBed();
// The whole loop, birds over the bed, unscaled.
synth::Channels makeBirdMusic();

} // namespace music
