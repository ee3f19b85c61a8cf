/*
 * Prepares the engine's shared state for one run and detaches the engine's globals after it. The
 * constructor has to finish before createApplication(), so that the game starts with its assets,
 * store and seed in place.
 */
#include "runtime/GameSession.h"

#include <stdexcept>

#include "core/Application.h"
#include "core/AudioEngine.h"
#include "core/Director.h"
#include "core/FileUtils.h"
#include "core/Host.h"
#include "core/KeyValueStore.h"
#include "core/RandomDevice.h"
#include "core/View.h"

namespace engine {

// The lock reads settings_, not the moved-from parameter, and so relies on settings_ being
// declared first. It is taken before the store is opened.
GameSession::GameSession(SessionSettings settings) :
    settings_(std::move(settings)), dataFolderLock_(settings_.dataDir) {
    FileUtils::instance().setAssetRoot(settings_.assetRoot.empty() ? SKETCH_ASSETS_DIR : settings_.assetRoot);
    KeyValueStore::instance().open(settings_.dataDir);
    setRandomSeed(settings_.seed);
}

GameSession::~GameSession() {
    Director& director = Director::instance();
    director.reset();
    director.setView(nullptr);
    director.setGraphicsDevice(nullptr);
    View::setFactory(nullptr);
    AudioEngine::set(nullptr);
    Host::set(nullptr);
    // The application goes after the globals are cleared, but before the lock, which is a member.
    app_.reset();
}

Application& GameSession::createApplication() {
    if (settings_.createApplication) {
        app_ = settings_.createApplication();
    }
    if (!app_) {
        throw std::runtime_error("the game created no application");
    }
    app_->setCurrentLanguageCode(settings_.language);
    app_->initGLContextAttrs();
    return *app_;
}

}  // namespace engine
