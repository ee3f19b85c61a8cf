#pragma once

#include "Synth.h"

// What a basketball itself gives to every sound it makes: the crack of the first touch and
// the ring of the air and rubber inside it.
namespace effects {

// The first few milliseconds of contact: a hard, broadband tick, brighter the harder the
// surface (asphalt rings brighter than a palm).
void addContactTick(synth::Samples& out, synth::Noise& noise, float start, float brightnessHz, float gain);

// The ball's shell and the air inside it ringing after the impact: partials between 1 and
// 4 kHz that start a little sharp while the ball is squashed and settle as it rounds out.
// `damping` 1 is a free ball (each partial down 20 dB in 80 to 150 ms); more is a ball held
// by hands.
void addShellRing(synth::Samples& out, float start, float gain, float damping);

}  // namespace effects
