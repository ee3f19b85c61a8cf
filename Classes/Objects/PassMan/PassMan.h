#pragma once
#include <string>
#include <vector>

#include "Common/ActorAnimation.h"
#include "Singleton/Singleton.h"
#include "core/Engine.h"

// The passer beside his basket of balls. He stands still until a pass, then plays his
// throwing animation once; the ball itself is launched by the ball manager.
class PassMan : public Singleton<PassMan> {
public:
    // The picture files it shows, for loading ahead.
    static void addPictures(std::vector<std::string>& pictures);
    ~PassMan() override;

    void init();
    void createBallBasketSprite();
    void createPassManSprite();
    void createPassManAni();
    engine::Sprite* getPassManSprite() const { return passManSprite; }
    void release();

private:
    FrameList passManFrames;
    engine::Sprite* passManSprite = nullptr;
    engine::Sprite* ballBasketSprite = nullptr;
};
