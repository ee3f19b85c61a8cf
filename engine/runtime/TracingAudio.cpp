/*
 * Music operations are traced before they are passed on, so their lines stand even when the inner
 * engine cannot carry them out. Effects go the other way round, because only the id from the inner
 * engine tells whether one started.
 */
#include "runtime/TracingAudio.h"

#include "runtime/Trace.h"

namespace engine {

void TracingAudio::preloadBackgroundMusic(const std::string& path) {
    trace_.music("preload", path);
    inner_.preloadBackgroundMusic(path);
}

void TracingAudio::playBackgroundMusic(const std::string& path, bool loop) {
    currentMusic_ = path;
    trace_.music("play", path);
    inner_.playBackgroundMusic(path, loop);
}

void TracingAudio::stopBackgroundMusic(bool releaseData) {
    // The path is kept after a stop, so a later stop, pause or resume still names the last piece
    // asked for.
    trace_.music("stop", currentMusic_);
    inner_.stopBackgroundMusic(releaseData);
}

void TracingAudio::pauseBackgroundMusic() {
    trace_.music("pause", currentMusic_);
    inner_.pauseBackgroundMusic();
}

void TracingAudio::resumeBackgroundMusic() {
    trace_.music("resume", currentMusic_);
    inner_.resumeBackgroundMusic();
}

unsigned TracingAudio::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    const unsigned id = inner_.playEffect(path, loop, pitch, pan, gain);
    if (id != 0) {
        trace_.sfx(path);
    }
    return id;
}

void TracingAudio::stopAllEffects() {
    trace_.sfxStopAll();
    inner_.stopAllEffects();
}

}  // namespace engine
