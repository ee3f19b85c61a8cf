/*
 * Plays the background music and the numbered effects through the audio engine, after asking
 * DataMgr whether music or effects are switched on. init preloads the music and the marked
 * effects, and playEffect looks up its file in the table by number. The switches are read at the
 * moment of playing, so turning one off does not silence what is already sounding; the stop
 * methods do that.
 */
#include "Managers/AudioMgr.h"

#include <array>

#include "Managers/DataMgr.h"
#include "core/Engine.h"

namespace {

constexpr const char* kBackgroundMusic = "res/music/background/bg_birds.mp3";

// Entries must stand in the order of the kSfx numbers, because the position is the only link
// between number and file. The table takes its length from the highest number, kSfxThrow.
struct SoundEffect {
    const char* file;
    bool preloaded;  // the sigh is rare enough to be loaded when first played
};

// Index = effect number - 1.
constexpr std::array<SoundEffect, kSfxThrow> kEffects = {{
    {"res/music/sfx/sfx_backboard.mp3", true},
    {"res/music/sfx/sfx_ballcatch.mp3", true},
    {"res/music/sfx/sfx_bounce.mp3", true},
    {"res/music/sfx/sfx_bowling.mp3", true},
    {"res/music/sfx/sfx_buttontouch.mp3", true},
    {"res/music/sfx/sfx_net.mp3", true},
    {"res/music/sfx/sfx_pensketch.mp3", true},
    {"res/music/sfx/sfx_sigh_male.mp3", false},
    {"res/music/sfx/sfx_throw.mp3", true},
}};

constexpr float kPitch = 1.0f;
constexpr float kPan = 0.0f;
constexpr float kGain = 1.0f;

}  // namespace

AudioMgr::~AudioMgr() { release(); }

void AudioMgr::init() {
    preloadBackgroundMusic();
    preloadSFX();
}

void AudioMgr::preloadBackgroundMusic() { engine::AudioEngine::instance().preloadBackgroundMusic(kBackgroundMusic); }

void AudioMgr::preloadSFX() {
    for (const SoundEffect& effect : kEffects) {
        if (effect.preloaded) {
            engine::AudioEngine::instance().preloadEffect(effect.file);
        }
    }
}

void AudioMgr::playBackgroundMusic() {
    if (DataMgr::getInstance()->getIsBgSoundOnFromDataManager()) {
        engine::AudioEngine::instance().playBackgroundMusic(kBackgroundMusic, true);
    }
}

void AudioMgr::stopBackgroundMusic() { engine::AudioEngine::instance().stopBackgroundMusic(false); }

void AudioMgr::playEffect(int number, bool loop) {
    if (!DataMgr::getInstance()->getIsSFXOnFromDataManager()) {
        return;
    }
    // Checked before the subtraction below, which would otherwise index outside the table. Number
    // 5 passes and becomes index 4, the button touch; 0 and 10 are dropped.
    if (number < 1 || number > static_cast<int>(kEffects.size())) {
        return;
    }
    engine::AudioEngine::instance().playEffect(kEffects[static_cast<std::size_t>(number - 1)].file, loop, kPitch, kPan,
                                               kGain);
}

void AudioMgr::stopEffect() { engine::AudioEngine::instance().stopAllEffects(); }

void AudioMgr::release() {}
