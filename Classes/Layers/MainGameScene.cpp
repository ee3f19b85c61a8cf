/*
 * Assembles the play field and runs it frame by frame. createScene() puts this layer below the
 * start layer; init() makes it the shared instance and then initialises the court, the actors and
 * the score. The scheduled update() does nothing until setCanUpdate(true), after which it passes
 * the frame time to the buttons and managers in a fixed order. visit() encloses the drawing of the
 * layer between two scissor commands.
 */
#include "Layers/MainGameScene.h"

#include "Common/LayerInstance.h"
#include "Layers/LayerCourt.h"
#include "Layers/LayerLife.h"
#include "Layers/LayerPauseMenu.h"
#include "Layers/LayerResetMenu.h"
#include "Layers/LayerScore.h"
#include "Layers/LayerStart.h"
#include "Layers/UIButtonBall.h"
#include "Layers/UIButtonPause.h"
#include "Managers/AudioMgr.h"
#include "Managers/BallMgr.h"
#include "Managers/BirdMgr.h"
#include "Managers/CatMgr.h"
#include "Managers/CheererMgr.h"
#include "Managers/CloudMgr.h"
#include "Managers/EffectMgr.h"
#include "Managers/EventMgr.h"
#include "Objects/Ball/CBall.h"
#include "Objects/BasketRing/BasketRing.h"
#include "Objects/PassMan/PassMan.h"
#include "Objects/Shooter/Shooter.h"

namespace {
constexpr float kUpdateInterval = 1.0f / 60.0f;
constexpr int kMainGameLayerZ = 0;
constexpr int kStartLayerZ = 1;
// The layer's draw commands sit at the layer's own global depth; no node of this game
// uses another.
constexpr float kGlobalZOrder = 0.0f;
}  // namespace

MainGameScene* MainGameScene::m_pInstance = nullptr;

// The constructor leaves m_pInstance alone: clearing it here would lose a bare stand-in
// handed out before, which the real layer's initialisation lets go.
MainGameScene::MainGameScene() : canUpdate(false), isStartLayerOn(true), isGameOver(false) {
    // Bound once: the traversal re-queues the same commands every frame without allocating.
    beforeVisitCommand.func = [this] { onBeforeVisitScissor(); };
    // Both commands capture this layer and are queued by address, so the layer has to stay alive
    // until the renderer has run them.
    afterVisitCommand.func = [this] { onAfterVisitScissor(); };
}

MainGameScene::~MainGameScene() { release(); }

// Static, so that it can run before any game layer exists; the names are gathered first and handed
// over in one call.
void MainGameScene::preloadPictures() {
    std::vector<std::string> pictures;
    LayerCourt::addPictures(pictures);
    LayerScore::addPictures(pictures);
    PassMan::addPictures(pictures);
    LayerLife::addPictures(pictures);
    UIButtonBall::addPictures(pictures);
    EventMgr::addPictures(pictures);
    CBall::addPictures(pictures);
    engine::TextureCache::instance().preload(pictures);
}

engine::Scene* MainGameScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (MainGameScene* layer = create()) {
        scene->addChild(layer, kMainGameLayerZ);
    }
    if (LayerStart* start = LayerStart::create()) {
        // The higher z order draws the start layer over the play field, which is already complete
        // behind it.
        scene->addChild(start, kStartLayerZ);
    }
    return scene;
}

MainGameScene* MainGameScene::create() { return engine::createAutoreleased<MainGameScene>(); }

MainGameScene* MainGameScene::getInstance() {
    if (!m_pInstance) {
        // This instance never passes through init() here: it has no children, no scheduled update
        // and canUpdate false.
        m_pInstance = new MainGameScene();
    }
    return m_pInstance;
}

bool MainGameScene::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    gl_takeOverInstance(m_pInstance, this);
    setName("MainGameScene");
    initWithAudioMgr();
    initWithBallMgr();
    initWithCloudMgr();
    initWithBirdMgr();
    initWithCatMgr();
    initWithLayerCourt();
    initWithBasketRing();
    initWithLayerScore();
    initWithShooter();
    initWithPassMan();
    setKeyboardEnabled(true);
    // The schedule starts at once, but the calls return early as long as canUpdate is false.
    scheduleUpdate(kUpdateInterval);
    return true;
}

void MainGameScene::visit(engine::Renderer& renderer, const engine::Affine& parentTransform) {
    // All commands share one global depth, so their order in the queue decides: clipping on, the
    // layer and its children, clipping off. Moving either command to the other side of
    // Layer::visit() would leave the children unclipped.
    beforeVisitCommand.init(kGlobalZOrder);
    renderer.addCustomCommand(&beforeVisitCommand);
    engine::Layer::visit(renderer, parentTransform);
    afterVisitCommand.init(kGlobalZOrder);
    renderer.addCustomCommand(&afterVisitCommand);
}

void MainGameScene::update(float dt) {
    if (!canUpdate) {
        return;
    }
    // Until the two interface layers exist, their bare instances have nothing to do.
    UIButtonPause::getInstance()->update(dt);
    // Goes before BallMgr, so that a ball shot during this call is already known to the manager
    // when its own update runs in the same frame.
    UIButtonBall::getInstance()->update(dt);
    BallMgr::getInstance()->update(dt);
    CheererMgr::getInstance()->update(dt);
    CloudMgr::getInstance()->update(dt);
    BirdMgr::getInstance()->update(dt);
    CatMgr::getInstance()->update(dt);
    EffectMgr::getInstance()->update(dt);
}

void MainGameScene::onKeyReleased(engine::KeyCode key) {
    if (key != engine::KeyCode::Back) {
        return;
    }
    UIButtonPause* pauseButton = UIButtonPause::getInstance();
    // Before the pause button layer joins the scene, a menu would open in no scene: never
    // drawn, never touchable, with the director paused behind it.
    if (!pauseButton->isRunning()) {
        return;
    }
    // The back key toggles: the first release opens the exit menu, the next one closes it.
    if (!pauseButton->getExitMenuInstance()) {
        pauseButton->addExitMenuLayer();
    } else {
        pauseButton->doCloseExitMenu();
    }
}

void MainGameScene::setIsStartLayerOn(bool on) { isStartLayerOn = on; }

bool MainGameScene::getIsStartLayerOn() { return isStartLayerOn; }

void MainGameScene::setCanUpdate(bool on) { canUpdate = on; }

void MainGameScene::setGameOver(bool over) { isGameOver = over; }

bool MainGameScene::getGameOver() { return isGameOver; }

bool MainGameScene::initWithAudioMgr() {
    // Only starts the music; the audio manager itself was initialised by the logo scene.
    AudioMgr::getInstance()->playBackgroundMusic();
    return true;
}

bool MainGameScene::initWithBallMgr() {
    BallMgr::getInstance()->init();
    return true;
}

bool MainGameScene::initWithCloudMgr() {
    CloudMgr::getInstance()->init();
    return true;
}

bool MainGameScene::initWithBirdMgr() {
    BirdMgr::getInstance()->init();
    return true;
}

bool MainGameScene::initWithCatMgr() {
    CatMgr::getInstance()->init();
    return true;
}

bool MainGameScene::initWithLayerCourt() {
    LayerCourt::getInstance()->init();
    return true;
}

bool MainGameScene::initWithBasketRing() {
    BasketRing::getInstance()->init();
    return true;
}

bool MainGameScene::initWithLayerScore() {
    LayerScore::getInstance()->init();
    return true;
}

bool MainGameScene::initWithShooter() {
    Shooter::getInstance()->init();
    return true;
}

bool MainGameScene::initWithPassMan() {
    PassMan::getInstance()->init();
    return true;
}

bool MainGameScene::initWithEventMgr() {
    EventMgr::getInstance()->init();
    return true;
}

void MainGameScene::resetAction() {
    UIButtonPause* pauseButton = UIButtonPause::getInstance();
    // The reset menu is reached through the pause menu, so it is closed first, while the pause
    // menu can still be asked for it. With no pause menu open, only the smoke and the reset
    // permission remain to be done.
    if (LayerPauseMenu* pauseMenu = pauseButton->getPauseMenuInstance()) {
        if (LayerResetMenu* resetMenu = pauseMenu->getResetMenuLayer()) {
            resetMenu->doClose();
        }
        pauseButton->doClosePauseMenu();
    }
    EffectMgr::getInstance()->createSmoke();
    EffectMgr::getInstance()->setCanReset(true);
}

void MainGameScene::onBeforeVisitScissor() {
    engine::View* view = engine::Director::instance().getView();
    if (!view) {
        return;
    }
    // Read anew each time, so the clip rectangle follows the current window size.
    const engine::Size window = engine::Director::instance().getWinSize();
    view->setScissorEnabled(true);
    view->setScissorInPoints(0.0f, 0.0f, window.width, window.height);
}

void MainGameScene::onAfterVisitScissor() {
    if (engine::View* view = engine::Director::instance().getView()) {
        // The scissor is a state of the view and would otherwise also clip whatever is drawn after
        // this layer.
        view->setScissorEnabled(false);
    }
}

void MainGameScene::release() {
    unscheduleUpdate();
    if (m_pInstance == this) {
        m_pInstance = nullptr;
    }
}
