#pragma once
#include "core/Engine.h"

// The maker's logo, shown for 4 s at launch. While it builds itself it starts the data,
// resolution and audio managers; then it replaces itself by the game scene.
class LogoScene : public engine::Layer {
public:
    ~LogoScene() override;

    static engine::Scene* createScene();
    static LogoScene* create();
    bool init() override;

    void initWithDataMgr();
    void initWithResolutionMgr();
    void initWithAudioMgr();
    void createBackgroundSprite();
    void createLogoNameSprite();
    void createLogoImgageSprite();
    void createLogoNameWithAnimation();
    void createLogoImageWithAnimation();
    void replaceScene();
    // Removes the three sprites and unloads the logo sheet's frames.
    void release();

private:
    engine::Sprite* logoBgSprite = nullptr;
    engine::Sprite* logoNameSprite = nullptr;
    engine::Sprite* logoImageSprite = nullptr;
};
