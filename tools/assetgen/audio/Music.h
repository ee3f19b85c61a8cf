#pragma once

#include "Synth.h"

#include <vector>

// The background music: a summer park full of birds over the quiet air of the park. Every
// part loops seamlessly over the same length, so the mix does too.
namespace music {

inline constexpr float kLoopSeconds = 60.0f;

// One tone of a bird's phrase, gliding from one pitch to another.
struct BirdNote {
    float start;  // seconds after the phrase starts
    float length;
    float fromHz;
    float toHz;
};

// One call or song of one bird somewhere in the park; every phrase is drawn afresh, so no
// two are the same.
struct BirdPhrase {
    int species;
    float start;     // seconds into the loop
    float distance;  // 1 is the nearest tree; farther birds are quieter and duller
    float pan;       // -1 left .. 1 right
    std::vector<BirdNote> notes;
};

// Every phrase of the loop, in the order of the species.
std::vector<BirdPhrase> birdPhrases();
// Left and right channels of `kLoopSeconds` of the phrases above; a phrase that runs past the
// end continues at the start.
synth::Channels makeBirdSong();
// Left and right channels of `kLoopSeconds` of wind in the leaves, far traffic and insects.
synth::Channels makeSoftBed();
// The whole loop, birds over the bed, unscaled.
synth::Channels makeBirdMusic();

}  // namespace music
