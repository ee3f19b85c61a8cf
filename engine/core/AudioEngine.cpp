/*
 * Hands callers the installed audio backend, or a silent engine when there is none, so they need
 * no null check; only the backend's pointer is kept, so it must be uninstalled before it is
 * destroyed.
 */
#include "core/AudioEngine.h"

namespace engine {

namespace {

class SilentAudioEngine : public AudioEngine {
public:
    void preloadBackgroundMusic(const std::string&) override {}
    void playBackgroundMusic(const std::string&, bool) override {}
    void stopBackgroundMusic(bool) override {}
    void pauseBackgroundMusic() override {}
    void resumeBackgroundMusic() override {}
    bool isBackgroundMusicPlaying() const override { return false; }
    void preloadEffect(const std::string&) override {}
    unsigned playEffect(const std::string&, bool, float, float, float) override { return 0; }
    void stopAllEffects() override {}
};

AudioEngine* installed = nullptr;

}  // namespace

AudioEngine& AudioEngine::instance() {
    // Created on first use and not deleted, so it still answers during static destruction.
    static SilentAudioEngine* silent = new SilentAudioEngine();
    return installed ? *installed : *silent;
}

void AudioEngine::set(AudioEngine* engine) { installed = engine; }

}  // namespace engine
