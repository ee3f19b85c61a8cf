#pragma once
#include <string>

#include "core/AudioEngine.h"

namespace engine {

class Trace;

// Forwards to the audio engine it wraps and records what the game asks of it: every
// music operation, every effect that actually starts, every stop of all effects.
class TracingAudio : public AudioEngine {
public:
    TracingAudio(AudioEngine& inner, Trace& trace) : inner_(inner), trace_(trace) {}

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic(bool releaseData) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return inner_.isBackgroundMusicPlaying(); }
    void preloadEffect(const std::string& path) override { inner_.preloadEffect(path); }
    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopAllEffects() override;

private:
    AudioEngine& inner_;
    Trace& trace_;
    std::string currentMusic_;  // stop, pause and resume name the music they act on
};

}  // namespace engine
