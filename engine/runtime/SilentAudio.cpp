#include "runtime/SilentAudio.h"

#include "core/Log.h"
#include "runtime/SoundFileCheck.h"

namespace engine {

// Each file is looked at once: a missing or damaged sound is named once, not at every
// attempt to play it.
bool SilentAudio::isPlayable(const std::string& path) {
    auto known = playable_.find(path);
    if (known != playable_.end()) {
        return known->second;
    }
    const std::string damage = soundFileDamage(path);
    if (!damage.empty()) {
        log("audio: cannot open \"%s\": %s", path.c_str(), damage.c_str());
    }
    return playable_.emplace(path, damage.empty()).first->second;
}

void SilentAudio::preloadBackgroundMusic(const std::string& path) { isPlayable(path); }

void SilentAudio::playBackgroundMusic(const std::string& path, bool /*loop*/) {
    music_ = isPlayable(path) ? MusicState::Playing : MusicState::Stopped;
}

void SilentAudio::stopBackgroundMusic(bool /*releaseData*/) { music_ = MusicState::Stopped; }

void SilentAudio::pauseBackgroundMusic() {
    if (music_ == MusicState::Playing) {
        music_ = MusicState::Paused;
    }
}

void SilentAudio::resumeBackgroundMusic() {
    if (music_ == MusicState::Paused) {
        music_ = MusicState::Playing;
    }
}

bool SilentAudio::isBackgroundMusicPlaying() const { return music_ == MusicState::Playing; }

void SilentAudio::preloadEffect(const std::string& path) { isPlayable(path); }

unsigned SilentAudio::playEffect(const std::string& path, bool /*loop*/, float /*pitch*/, float /*pan*/,
                                 float /*gain*/) {
    return isPlayable(path) ? ++lastEffectId_ : 0;
}

}  // namespace engine
