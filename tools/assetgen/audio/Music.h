#pragma once

#include "Synth.h"

#include <vector>

// The background music: a summer park full of birds over the quiet air of the park. Every
// part loops seamlessly over the same length, so the mix does too.
namespace music {

// Long enough that a session of a few minutes hears it come round no more than twice.
inline constexpr float kLoopSeconds = 165.0f;

// One tone of a bird's phrase, gliding from one pitch to another. A bird's syrinx never
// slides in a straight line: the glide bends (`bend` below 1 rushes to the target early,
// above 1 arrives late), and the pitch wavers a little on the way.
struct BirdNote {
    float start;  // seconds after the phrase starts
    float length;
    float fromHz;
    float toHz;
    float bend = 1.0f;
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
// Left and right channels of `kLoopSeconds` of wind in the leaves, far traffic and insects:
// never silent, so the park does not drop out between the birds.
synth::Channels makeSoftBed();
// Left and right channels of `kLoopSeconds` of a soft, slow chord pad far under the park.
synth::Channels makeSoftPad();
// The whole loop, birds over the bed and the pad, unscaled.
synth::Channels makeBirdMusic();

}  // namespace music
