/*
 * Sets up the engine's shared services for one run of the game and takes them down again. The
 * constructor locks the data folder, clears leftovers and then sets the asset root, the store and
 * the random seed. createApplication builds the game on top of that, and the destructor detaches
 * the globals before it frees the application.
 */
#include "runtime/GameSession.h"

#include <stdexcept>

#include "core/Application.h"
#include "core/AudioEngine.h"
#include "core/Director.h"
#include "core/DurableFile.h"
#include "core/FileUtils.h"
#include "core/Host.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "core/RandomDevice.h"
#include "core/View.h"

namespace engine {

namespace {

// A save cut off by the end of its process (killed, the power gone) leaves its temporary
// file; with the folder's lock held no other game is writing one now.
void removeCutOffSaves(const std::string& dataDir) {
    std::vector<std::string> failures;
    for (const std::string& name : removeStaleTemporaries(dataDir, failures)) {
        log("Removed \"%s\" from the data folder \"%s\": a save cut off before it was complete left it", name.c_str(),
            dataDir.c_str());
    }
    // Failures are only logged: a leftover that cannot be removed does not keep the session from
    // starting.
    for (const std::string& failure : failures) {
        log("Cannot remove a cut-off save's temporary file from the data folder \"%s\": %s", dataDir.c_str(),
            failure.c_str());
    }
}

}  // namespace

// The lock is built from settings_.dataDir, since the parameter has been moved from by then;
// settings_ must therefore stay declared before dataFolderLock_. The lock must also be held before
// removeCutOffSaves runs, or that could delete a file another game is still writing.
GameSession::GameSession(SessionSettings settings) :
    settings_(std::move(settings)), dataFolderLock_(settings_.dataDir) {
    removeCutOffSaves(settings_.dataDir);
    FileUtils::instance().setAssetRoot(settings_.assetRoot.empty() ? SKETCH_ASSETS_DIR : settings_.assetRoot);
    KeyValueStore::instance().open(settings_.dataDir);
    setRandomSeed(settings_.seed);
}

// The director is reset first, while the view, the device and the application still exist. The
// folder's lock is released after this body, when the members are destroyed.
GameSession::~GameSession() {
    Director& director = Director::instance();
    director.reset();
    director.setView(nullptr);
    director.setGraphicsDevice(nullptr);
    View::setFactory(nullptr);
    AudioEngine::set(nullptr);
    Host::set(nullptr);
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
