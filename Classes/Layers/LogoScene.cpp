/*
 * Builds the logo screen and, in the same init(), starts the managers that the game needs
 * afterwards. Three sprites are cut from one sheet: a background that stays visible, and a name
 * and an image that fade in and out in step. The end of the image's action sequence is the only
 * thing here that moves on to the game scene. Destruction goes through release(), which drops the
 * sprites and then the sheet's frames.
 */
#include "Layers/LogoScene.h"

#include "Common/DesignUnits.h"
#include "Common/FullWindowPicture.h"
#include "Common/RemoveFromScene.h"
#include "Layers/MainGameScene.h"
#include "Managers/AudioMgr.h"
#include "Managers/DataMgr.h"
#include "Managers/ResolutionMgr.h"

namespace {

constexpr const char* kLogoSheet = "res/ui/logo/logo_aliases.plist";
constexpr const char* kBackgroundFrame = "logo_bg_01@1920.png";
constexpr const char* kNameFrame = "logo_name_01@1920.png";
constexpr const char* kImageFrame = "logo_tazel_img_01@1920.png";

constexpr float kNameOffsetX = -20.0f;
constexpr float kImageOffsetX = 115.0f;
constexpr float kImageOffsetY = 8.0f;

constexpr float kFadeInSeconds = 1.0f;
constexpr float kShownSeconds = 1.0f;
constexpr float kFadeOutSeconds = 2.0f;

constexpr int kBackgroundZ = 0;
constexpr int kLogoZ = 1;

// The frame is looked up by name in the data manager's cache, so DataMgr::init() must have run
// before the first call.
engine::Sprite* spriteFromLogoSheet(const char* frameName) {
    return engine::Sprite::createWithSpriteFrame(
        DataMgr::getInstance()->getFrameCache()->getSpriteFrameByName(frameName));
}

// A logo picture anchored at its middle, design offset from the window's centre, invisible
// until its fade-in.
engine::Sprite* createCentredLogoPicture(const char* frameName, float designOffsetX, float designOffsetY) {
    engine::Sprite* sprite = spriteFromLogoSheet(frameName);
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setPosition(gl_fromWindowCentre(designOffsetX, designOffsetY));
    sprite->setScale(gl_xScale());
    // FadeTo starts from the current opacity, so the fade-in needs this zero; without it the
    // picture would stand at full strength from the first frame.
    sprite->setOpacity(0);
    return sprite;
}

engine::FiniteTimeAction* fadeIn() { return engine::FadeTo::create(kFadeInSeconds, 255); }
engine::FiniteTimeAction* stayShown() { return engine::DelayTime::create(kShownSeconds); }
engine::FiniteTimeAction* fadeOut() { return engine::FadeOut::create(kFadeOutSeconds); }

}  // namespace

LogoScene::~LogoScene() { release(); }

engine::Scene* LogoScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    // When no layer could be made the scene is still returned, only empty.
    if (LogoScene* layer = create()) {
        scene->addChild(layer, 0);
    }
    return scene;
}

LogoScene* LogoScene::create() { return engine::createAutoreleased<LogoScene>(); }

bool LogoScene::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    setName("LogoScene");
    // The data manager first: every picture here is a frame of a sheet it loads.
    initWithDataMgr();
    initWithResolutionMgr();
    initWithAudioMgr();
    createBackgroundSprite();
    createLogoNameSprite();
    createLogoImgageSprite();
    createLogoNameWithAnimation();
    createLogoImageWithAnimation();
    return true;
}

void LogoScene::initWithDataMgr() {
    DataMgr::getInstance()->init();
    // Comes after the data manager's start and runs while the logo is being built, so the seconds
    // of the logo are available for loading the pictures of play.
    MainGameScene::preloadPictures();
}

void LogoScene::initWithResolutionMgr() { ResolutionMgr::getInstance()->init(); }

void LogoScene::initWithAudioMgr() { AudioMgr::getInstance()->init(); }

void LogoScene::createBackgroundSprite() {
    logoBgSprite = spriteFromLogoSheet(kBackgroundFrame);
    gl_stretchOverWindow(logoBgSprite);
    addChild(logoBgSprite, kBackgroundZ);
}

void LogoScene::createLogoNameSprite() {
    logoNameSprite = createCentredLogoPicture(kNameFrame, kNameOffsetX, 0.0f);
    addChild(logoNameSprite, kLogoZ);
}

void LogoScene::createLogoImgageSprite() {
    logoImageSprite = createCentredLogoPicture(kImageFrame, kImageOffsetX, kImageOffsetY);
    addChild(logoImageSprite, kLogoZ);
}

void LogoScene::createLogoNameWithAnimation() {
    // Lasts 1 + 1 + 2 = 4 s, the same as the image's sequence. If one changes, the other must
    // follow, or the scene is replaced while the name is still showing.
    logoNameSprite->runAction(engine::Sequence::create({fadeIn(), stayShown(), fadeOut()}));
}

void LogoScene::createLogoImageWithAnimation() {
    // The scene change hangs on this sequence alone, so that it is requested once and only after
    // the fade-out has finished.
    logoImageSprite->runAction(engine::Sequence::create(
        {fadeIn(), stayShown(), fadeOut(), engine::CallFunc::create([this] { replaceScene(); })}));
}

void LogoScene::replaceScene() { engine::Director::instance().replaceScene(MainGameScene::createScene()); }

void LogoScene::release() {
    // The sprites go before the frames they were made from are dropped from the cache.
    gl_removeFromScene(logoImageSprite);
    gl_removeFromScene(logoNameSprite);
    gl_removeFromScene(logoBgSprite);
    if (engine::SpriteFrameCache* cache = DataMgr::getInstance()->getFrameCache()) {
        cache->removeSpriteFramesFromFile(kLogoSheet);
    }
}
