/*
 * Plays music and effects through SDL_mixer, from opening the device to closing it. For both, the
 * code first asks whether the file is still arriving, then whether it is damaged, and only then
 * loads it. Music that has to wait is remembered in wished_ and started by a later fillArrived();
 * an effect that has to wait is dropped, and the next request looks for its file anew. Loaded
 * effects stay in memory until the engine is destroyed, while at most one piece of music is held.
 */
#include "sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "core/ArrivingFiles.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "runtime/SilentAudio.h"
#include "runtime/SoundFileCheck.h"

namespace engine {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
// Enough for every effect of a busy moment (throw, net, bounces, catch) at once.
constexpr int kMixingChannels = 16;
constexpr int kLoopForever = -1;

struct StereoGains {
    Uint8 left;
    Uint8 right;
};

// pan -1 is all left, 0 the centre (both sides at full level), 1 all right.
StereoGains stereoGains(float pan) {
    const float clamped = std::clamp(pan, -1.0f, 1.0f);
    // At pan 0.5 the left side is 0.5, which rounds to 128, and the right side is 1.5, capped at
    // 1, which gives 255.
    auto level = [](float side) { return static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, side))); };
    return {level(1.0f - clamped), level(1.0f + clamped)};
}

// MIX_MAX_VOLUME is 128, so a gain of 0.5 gives 64, and a gain above 1 is no louder than 1.
int mixVolume(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// A failure undoes the steps before it, so nothing of SDL's audio stays open behind the silent
// engine. After a success the destructor does the undoing.
bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no audio device (%s): playing silently", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
        log("audio: no audio device (%s): playing silently", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kMixingChannels);
    return true;
}

}  // namespace

std::unique_ptr<AudioEngine> MixerAudio::open() {
    if (!openDevice()) {
        return std::make_unique<SilentAudio>();
    }
    // The constructor is private, so std::make_unique cannot be used here.
    return std::unique_ptr<AudioEngine>(new MixerAudio());
}

MixerAudio::~MixerAudio() {
    // Nothing may be playing when its data is freed, and chunks and music have to be freed before
    // the mixer closes.
    Mix_HaltChannel(-1);
    releaseMusic();
    for (auto& [path, chunk] : effects_) {
        if (chunk) {
            Mix_FreeChunk(chunk);
        }
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::reportOnce(const std::string& path, const char* reason) {
    // insert() tells whether the path is new, so a second failure of the same file is not logged,
    // even for another reason.
    if (reported_.insert(path).second) {
        log("audio: cannot open \"%s\": %s", path.c_str(), reason);
    }
}

void MixerAudio::releaseMusic() {
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    musicPath_.clear();
}

// One piece of music is kept: asking for another releases the current one.
Mix_Music* MixerAudio::music(const std::string& path) {
    if (music_ && musicPath_ == path) {
        return music_;
    }
    // This comes before the new file is looked at, so the old piece is gone even when the new one
    // cannot be loaded.
    releaseMusic();
    if (isComing(FileUtils::instance().fullPath(path))) {
        return nullptr;
    }
    if (const std::string damage = soundFileDamage(path); !damage.empty()) {
        reportOnce(path, damage.c_str());
        return nullptr;
    }
    music_ = Mix_LoadMUS(FileUtils::instance().fullPath(path).c_str());
    if (!music_) {
        reportOnce(path, Mix_GetError());
        return nullptr;
    }
    musicPath_ = path;
    return music_;
}

Mix_Chunk* MixerAudio::effect(const std::string& path) {
    auto found = effects_.find(path);
    if (found != effects_.end()) {
        return found->second;
    }
    // An effect whose file is on its way plays nothing until it has come.
    if (isComing(FileUtils::instance().fullPath(path))) {
        // Nothing is stored in effects_ here; a null entry would keep the effect silent after its
        // file had come.
        return nullptr;
    }
    Mix_Chunk* chunk = nullptr;
    if (const std::string damage = soundFileDamage(path); !damage.empty()) {
        reportOnce(path, damage.c_str());
    } else if (!(chunk = Mix_LoadWAV(FileUtils::instance().fullPath(path).c_str()))) {
        reportOnce(path, Mix_GetError());
    }
    // A failed load is stored as null too, so the file is not checked and loaded again at every
    // play.
    effects_.emplace(path, chunk);
    return chunk;
}

void MixerAudio::preloadBackgroundMusic(const std::string& path) { music(path); }

void MixerAudio::playBackgroundMusic(const std::string& path, bool loop) {
    wished_ = {};
    if (std::string fullPath = FileUtils::instance().fullPath(path); isComing(fullPath)) {
        wished_ = {path, std::move(fullPath), loop, false};
        return;
    }
    Mix_Music* piece = music(path);
    // Mix_PlayMusic counts plays while Mix_PlayChannel counts repeats: playing once is 1 here but
    // 0 in playEffect().
    if (piece && Mix_PlayMusic(piece, loop ? kLoopForever : 1) != 0) {
        reportOnce(path, Mix_GetError());
    }
}

void MixerAudio::stopBackgroundMusic(bool releaseData) {
    wished_ = {};
    Mix_HaltMusic();
    if (releaseData) {
        releaseMusic();
    }
}

void MixerAudio::pauseBackgroundMusic() {
    // The flag matters only while a piece is waiting, for fillArrived() to read; the call below
    // pauses music that is already playing.
    wished_.paused = true;
    Mix_PauseMusic();
}

void MixerAudio::resumeBackgroundMusic() {
    wished_.paused = false;
    Mix_ResumeMusic();
}

// Music asked for before its file came starts as it comes, paused if the game paused it.
void MixerAudio::fillArrived() {
    if (wished_.path.empty() || isComing(wished_.fullPath)) {
        return;
    }
    // A copy, because playBackgroundMusic() clears wished_ first: a reference to its path would
    // turn empty and the paused flag would be lost.
    const WishedMusic wished = wished_;
    playBackgroundMusic(wished.path, wished.loop);
    if (wished.paused) {
        Mix_PauseMusic();
    }
}

// SDL_mixer counts paused music as playing, hence the second test.
bool MixerAudio::isBackgroundMusicPlaying() const { return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }

void MixerAudio::preloadEffect(const std::string& path) { effect(path); }

// With every channel busy the oldest effect gives way to the new one.
int MixerAudio::freeChannel() {
    // Group -1 stands for all channels.
    const int channel = Mix_GroupAvailable(-1);
    if (channel >= 0) {
        return channel;
    }
    const int oldest = Mix_GroupOldest(-1);
    if (oldest >= 0) {
        Mix_HaltChannel(oldest);
    }
    return oldest;
}

unsigned MixerAudio::playEffect(const std::string& path, bool loop, float /*pitch*/, float pan, float gain) {
    Mix_Chunk* chunk = effect(path);
    const int channel = chunk ? freeChannel() : -1;
    if (channel < 0) {
        return 0;
    }
    // Level and side are set before the first sample is mixed.
    Mix_Volume(channel, mixVolume(gain));
    const StereoGains sides = stereoGains(pan);
    Mix_SetPanning(channel, sides.left, sides.right);
    if (Mix_PlayChannel(channel, chunk, loop ? kLoopForever : 0) < 0) {
        return 0;
    }
    // Ids count up from 1 and are not channel numbers; 0 is kept for an effect that did not start.
    return ++lastEffectId_;
}

void MixerAudio::stopAllEffects() { Mix_HaltChannel(-1); }

}  // namespace engine
