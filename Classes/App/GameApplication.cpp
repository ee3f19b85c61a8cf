#include "App/GameApplication.h"

#include "App/KeyButtonPlaces.h"
#include "Layers/LogoScene.h"
#include "Layers/UIButtonPause.h"
#include "Managers/DataMgr.h"
#include "PlatformServices/GooglePlayServiceHelper.h"

namespace {
constexpr const char* kWindowTitle = "Tazel Games";
// Computed in single precision, as the frame update's schedule is.
constexpr float kFrameInterval = 1.0f / 60.0f;
}  // namespace

GameApplication::~GameApplication() {}

void GameApplication::initGLContextAttrs() {
    engine::ContextAttributes attributes;
    attributes.red = 8;
    attributes.green = 8;
    attributes.blue = 8;
    attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    engine::View::setContextAttributes(attributes);
}

bool GameApplication::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::instance();
    if (!director.getView()) {
        director.setView(engine::View::create(kWindowTitle));
    }
    director.setDisplayStats(false);
    director.setAnimationInterval(static_cast<double>(kFrameInterval));
    // No design resolution: every position and scale comes from the window through
    // ResolutionMgr.
    director.getEventDispatcher().setKeyButtonPlaces(keyButtonPlace);
    director.runWithScene(LogoScene::createScene());
    initExternalServices();
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::instance().stopAnimation();
    engine::log("GameApplication::applicationDidEnterBackground");
    engine::AudioEngine::instance().pauseBackgroundMusic();
    GooglePlayServiceHelper::reportLeaderboardRank();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
    engine::log("GameApplication::applicationWillEnterForeground");
    if (DataMgr::getInstance()->getIsBgSoundOnFromDataManager()) {
        engine::AudioEngine::instance().resumeBackgroundMusic();
    }
    GooglePlayServiceHelper::reportLeaderboardRank();
    UIButtonPause* pauseButton = UIButtonPause::getInstance();
    // Before the pause button layer joins the scene a pause menu would open in no scene,
    // invisible and untouchable, with the director paused behind it.
    if (!pauseButton->getIsAdShowing() && pauseButton->isRunning()) {
        pauseButton->addPauseMenuLayer();
    }
}

void GameApplication::initExternalServices() { GooglePlayServiceHelper::preLoadADInterstitial(); }
