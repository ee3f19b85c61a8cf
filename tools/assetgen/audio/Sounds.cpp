#include "Sounds.h"

#include "Effects.h"
#include "Mp3Writer.h"
#include "Music.h"

#include <filesystem>

namespace {

// The mix is led by the basket: the net and the backboard are the loudest moments, the throw
// that leads up to them sits about 5 dB under, the ball's frequent bounces and catches under
// that, and the music is a bed well below everything. The levels are peaks, chosen for the
// loudness each effect reaches in its loudest 400 ms; no peak is above -6 dBFS, so that two
// impacts starting together over the music still do not clip.
template <synth::Samples (*makeEffect)()>
synth::Channels mono() {
    return {makeEffect()};
}

struct SoundFile {
    const char* path;
    synth::Channels (*make)();
    float peakDb;
};

constexpr SoundFile kSoundFiles[] = {
    {"res/music/background/bg_birds.mp3", music::makeBirdMusic, -16.0f},
    {"res/music/sfx/sfx_backboard.mp3", mono<effects::makeBackboardKnock>, -6.5f},
    {"res/music/sfx/sfx_ballcatch.mp3", mono<effects::makeBallCatchSlap>, -10.0f},
    {"res/music/sfx/sfx_bounce.mp3", mono<effects::makeBallBounce>, -12.0f},
    {"res/music/sfx/sfx_bowling.mp3", mono<effects::makeBowlingRoll>, -12.0f},
    {"res/music/sfx/sfx_buttontouch.mp3", mono<effects::makeButtonTick>, -8.0f},
    {"res/music/sfx/sfx_net.mp3", mono<effects::makeNetSwish>, -8.0f},
    {"res/music/sfx/sfx_pensketch.mp3", mono<effects::makePencilScribble>, -13.0f},
    {"res/music/sfx/sfx_sigh_male.mp3", mono<effects::makeMaleSigh>, -13.0f},
    {"res/music/sfx/sfx_throw.mp3", mono<effects::makeThrowWhoosh>, -14.0f},
};

bool writeSound(const std::filesystem::path& outRoot, const SoundFile& sound, std::string& error) {
    synth::Channels channels = sound.make();
    // The generators return unscaled samples, so this has to come before encoding.
    synth::normalisePeak(channels, sound.peakDb);
    return writeMp3((outRoot / sound.path).string(), channels, error);
}

}  // namespace

// Stops at the first failure; sounds written before it stay on disk.
bool writeSounds(const std::string& outRoot, std::string& error) {
    for (const SoundFile& sound : kSoundFiles) {
        if (!writeSound(outRoot, sound, error)) {
            return false;
        }
    }
    return true;
}
