#pragma once
#include "Singleton/Singleton.h"

// The one way the game makes sound: looping background music and numbered effects
// (1 backboard, 2 ball catch, 3 bounce, 4 bowling, 5 button touch, 6 net, 7 pen sketch,
// 8 sigh, 9 throw), each subject to its stored switch.
class AudioMgr : public Singleton<AudioMgr> {
public:
    ~AudioMgr() override;

    void init();
    void preloadBackgroundMusic();
    void preloadSFX();
    void playBackgroundMusic();
    void stopBackgroundMusic();
    void playEffect(int number, bool loop);
    void stopEffect();
    void release();
};
