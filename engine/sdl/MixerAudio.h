#pragma once
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "core/AudioEngine.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Music and effects through SDL2_mixer: the music streams (MP3, looped with -1), effects
// are decoded once into chunks kept by path and played on mixing channels with their own
// gain and pan. SDL_mixer has no pitch control; effects play at their own pitch.
// Without an audio device (a server without sound) it says so once and plays silently.
class MixerAudio : public AudioEngine {
public:
    // The mixer on the system's audio device; silent audio, after one log line, when
    // there is no device.
    static std::unique_ptr<AudioEngine> open();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic(bool releaseData) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopAllEffects() override;
    void fillArrived() override;

private:
    // Music asked for while its file was still on its way.
    struct WishedMusic {
        std::string path;
        std::string fullPath;
        bool loop = false;
        bool paused = false;
    };
    MixerAudio() = default;
    Mix_Music* music(const std::string& path);
    Mix_Chunk* effect(const std::string& path);
    void releaseMusic();
    int freeChannel();
    void reportOnce(const std::string& path, const char* reason);

    Mix_Music* music_ = nullptr;
    std::string musicPath_;
    std::unordered_map<std::string, Mix_Chunk*> effects_;  // null: the file could not be loaded
    std::set<std::string> reported_;
    WishedMusic wished_;
    unsigned lastEffectId_ = 0;
};

}  // namespace engine
