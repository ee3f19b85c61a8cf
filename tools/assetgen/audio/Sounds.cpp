/*
 * Holds a table that pairs each output path with the function that synthesises it and the peak
 * level it is scaled to. writeSounds walks the table in order, and each entry is made, normalised
 * and encoded before the next one starts. A new sound needs only a new row.
 */
#include "Sounds.h"

#include "Effects.h"
#include "Mp3Writer.h"
#include "Music.h"

#include <filesystem>

namespace {

// Effects play near full scale; the music sits well under them.
constexpr float kEffectPeakDb = -3.0f;
// As an amplitude this is 10^(-12/20), about 0.25 of full scale, against about 0.71 for the
// effects.
constexpr float kMusicPeakDb = -12.0f;

// Wraps a one-buffer effect as a one-channel sound. The effect is a template argument, so each
// instance is a plain function that fits SoundFile::make and can stand in a constexpr table.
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
    {"res/music/background/bg_birds.mp3", music::makeBirdMusic, kMusicPeakDb},
    {"res/music/sfx/sfx_backboard.mp3", mono<effects::makeBackboardKnock>, kEffectPeakDb},
    {"res/music/sfx/sfx_ballcatch.mp3", mono<effects::makeBallCatchSlap>, kEffectPeakDb},
    {"res/music/sfx/sfx_bounce.mp3", mono<effects::makeBallBounce>, kEffectPeakDb},
    {"res/music/sfx/sfx_bowling.mp3", mono<effects::makeBowlingRoll>, kEffectPeakDb},
    {"res/music/sfx/sfx_buttontouch.mp3", mono<effects::makeButtonTick>, kEffectPeakDb},
    {"res/music/sfx/sfx_net.mp3", mono<effects::makeNetSwish>, kEffectPeakDb},
    {"res/music/sfx/sfx_pensketch.mp3", mono<effects::makePencilScribble>, kEffectPeakDb},
    {"res/music/sfx/sfx_sigh_male.mp3", mono<effects::makeMaleSigh>, kEffectPeakDb},
    {"res/music/sfx/sfx_throw.mp3", mono<effects::makeThrowWhoosh>, kEffectPeakDb},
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
