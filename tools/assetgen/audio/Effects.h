#pragma once

#include "Synth.h"

// One short mono effect each, unscaled: the caller sets the common loudness.
namespace effects {

synth::Samples makeBackboardKnock();
synth::Samples makeBallCatchSlap();
synth::Samples makeBallBounce();
synth::Samples makeBowlingRoll();
synth::Samples makeButtonTick();
synth::Samples makeNetSwish();
synth::Samples makePencilScribble();
synth::Samples makeMaleSigh();
synth::Samples makeThrowWhoosh();

}  // namespace effects
