/*
 * Adds a soft bed and pad onto the bird song, sample by sample.
 */
#include "Music.h"

namespace music {

using namespace synth;

Channels makeBirdMusic() {
    Channels mix = makeBirdSong();
    for (const Channels& layer : {makeSoftBed(), makeSoftPad()}) {
        // The song sets the bounds, so each layer needs at least its channels and samples.
        for (std::size_t channel = 0; channel < mix.size(); ++channel) {
            for (std::size_t i = 0; i < mix[channel].size(); ++i) {
                mix[channel][i] += layer[channel][i];
            }
        }
    }
    return mix;
}

}  // namespace music
