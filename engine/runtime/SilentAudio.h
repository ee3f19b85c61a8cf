#pragma once
#include <map>
#include <string>

#include "core/AudioEngine.h"

namespace engine {

// Audio that makes no sound but behaves like a player: an effect starts (gets an id)
// only when its file under the asset root is a whole MP3 stream, and the music has a
// playing state.
class SilentAudio : public AudioEngine {
public:
    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic(bool releaseData) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopAllEffects() override {}

private:
    bool isPlayable(const std::string& path);

    enum class MusicState { Stopped, Playing, Paused };
    MusicState music_ = MusicState::Stopped;
    unsigned lastEffectId_ = 0;
    std::map<std::string, bool> playable_;
};

}  // namespace engine
