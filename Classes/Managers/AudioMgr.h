#pragma once
#include "Singleton/Singleton.h"

// The sound-effect numbers that playEffect takes; any other number plays nothing.
constexpr int kSfxBackboard = 1;
constexpr int kSfxBallCatch = 2;
constexpr int kSfxBounce = 3;
constexpr int kSfxBowling = 4;
constexpr int kSfxButtonTouch = 5;
constexpr int kSfxNet = 6;
constexpr int kSfxPenSketch = 7;
constexpr int kSfxSigh = 8;
constexpr int kSfxThrow = 9;

// The one way the game makes sound: looping background music and the numbered effects,
// each subject to its stored switch.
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
