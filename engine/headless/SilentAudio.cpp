/*
 * Stands in for audio without making a sound: it checks that files exist, follows the state of the
 * music and numbers the effects. Loop, pitch, pan and gain have no influence, and playing music
 * never ends by itself.
 */
#include "SilentAudio.h"

#include "FileUtils.h"
#include "Log.h"

namespace engine {

// A missing sound is named once, not at every attempt to play it.
bool SilentAudio::isPlayable(const std::string& path) {
    if (FileUtils::instance().exists(path)) {
        return true;
    }
    if (reportedMissing_.insert(path).second) {
        log("audio: cannot open \"%s\": no such file", path.c_str());
    }
    return false;
}

void SilentAudio::preloadBackgroundMusic(const std::string& path) { isPlayable(path); }

void SilentAudio::playBackgroundMusic(const std::string& path, bool /*loop*/) {
    // A missing file also ends the music that was on before.
    music_ = isPlayable(path) ? MusicState::Playing : MusicState::Stopped;
}

void SilentAudio::stopBackgroundMusic(bool /*releaseData*/) { music_ = MusicState::Stopped; }

void SilentAudio::pauseBackgroundMusic() {
    if (music_ == MusicState::Playing) {
        music_ = MusicState::Paused;
    }
}

void SilentAudio::resumeBackgroundMusic() {
    // Only paused music resumes, so a call after a stop starts nothing.
    if (music_ == MusicState::Paused) {
        music_ = MusicState::Playing;
    }
}

bool SilentAudio::isBackgroundMusicPlaying() const { return music_ == MusicState::Playing; }

void SilentAudio::preloadEffect(const std::string& path) { isPlayable(path); }

unsigned SilentAudio::playEffect(const std::string& path, bool /*loop*/, float /*pitch*/, float /*pan*/,
                                 float /*gain*/) {
    // A missing file gives 0 and uses up no id; each playable effect gets the next number.
    return isPlayable(path) ? ++lastEffectId_ : 0;
}

}  // namespace engine
