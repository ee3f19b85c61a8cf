#pragma once
#include <string>

namespace engine {

// Music and effects. Paths are relative to the asset root. The backend installs the
// implementation; the default one is silent.
class AudioEngine {
public:
    virtual ~AudioEngine() = default;
    static AudioEngine& instance();
    static void set(AudioEngine* engine);  // not owned; null restores the silent one

    virtual void preloadBackgroundMusic(const std::string& path) = 0;
    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void stopBackgroundMusic(bool releaseData) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    // Returns an id of the playing effect, 0 when nothing plays.
    virtual unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
    virtual void stopAllEffects() = 0;
    // Called each frame while files are on their way (see ArrivingFiles): music asked for
    // before its file came starts once it has.
    virtual void fillArrived() {}
};

}  // namespace engine
