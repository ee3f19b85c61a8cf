/*
 * Keeps the number of lives and turns its changes into icons and the end of the game. checkLife
 * lowers the count, and setLifeSpriteBySuccess later reads it to remove an icon or open the game
 * over overlay. It must therefore run after checkLife for the same throw.
 */
#include "Layers/LayerLife.h"

#include "Common/DesignUnits.h"
#include "Common/LayerInstance.h"
#include "Common/RemoveFromScene.h"
#include "Layers/LayerGameOver.h"
#include "Layers/UIButtonBall.h"
#include "Layers/UIButtonPause.h"
#include "Managers/AudioMgr.h"
#include "Objects/Shooter/Shooter.h"

namespace {
constexpr const char* kLifePicture = "res/ui/life/life_01@1920.png";
constexpr float kLeftIconX = 420.0f;
constexpr float kRightIconX = 520.0f;
constexpr float kIconTopInset = 46.0f;
constexpr int kGameOverZ = 2;

engine::Vec2 iconPosition(float designX) {
    return {gl_designLength(designX),
            engine::Director::instance().getWinSize().height - gl_designLength(kIconTopInset)};
}
}  // namespace

void LayerLife::addPictures(std::vector<std::string>& pictures) { pictures.insert(pictures.end(), {kLifePicture}); }

LayerLife* LayerLife::m_pInstance = nullptr;

LayerLife::LayerLife() = default;

LayerLife::~LayerLife() { release(); }

LayerLife* LayerLife::create() { return engine::createAutoreleased<LayerLife>(); }

LayerLife* LayerLife::getInstance() {
    if (!m_pInstance) {
        m_pInstance = new LayerLife();
    }
    return m_pInstance;
}

bool LayerLife::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    setName("LayerLife");
    gl_takeOverInstance(m_pInstance, this);
    createLife();
    return true;
}

void LayerLife::createLife() {
    // Starts the count afresh at three with two icons; createLifeSprite removes an earlier icon
    // first, so calling this again leaves no duplicates.
    lifeCount = kLivesPerGame;
    createLifeSprite(1, iconPosition(kLeftIconX));
    createLifeSprite(2, iconPosition(kRightIconX));
}

// Returns a reference to the member, so the caller's assignment changes it. Numbers other than 1
// mean the second icon.
engine::Sprite*& LayerLife::lifeSpriteByNumber(int number) { return number == 1 ? lifeSprite1 : lifeSprite2; }

void LayerLife::createLifeSprite(int number, engine::Vec2 position) {
    engine::Sprite*& icon = lifeSpriteByNumber(number);
    gl_removeFromScene(icon);
    icon = engine::Sprite::create(kLifePicture);
    icon->setAnchorPoint({0.0f, 1.0f});
    icon->setScale(gl_xScale());
    icon->setPosition(position);
    addChild(icon, 0);
}

// Changes the count and leaves the icons alone; three misses return 2, 1 and 0.
int LayerLife::checkLife(bool success) {
    if (!success) {
        --lifeCount;
    }
    return lifeCount;
}

void LayerLife::setLifeSpriteBySuccess(bool success) {
    if (!success) {
        removeLife();
    }
}

void LayerLife::removeLife() { removeLifeSprite(); }

void LayerLife::removeLifeSprite() {
    // Works on the count already lowered: 2 removes the right icon, 1 the left, and 0 ends the
    // game, as the last life has no icon. Other counts change nothing.
    switch (lifeCount) {
        case 2: gl_removeFromScene(lifeSprite2); break;
        case 1: gl_removeFromScene(lifeSprite1); break;
        case 0: gameOverEvent(); break;
        default: break;
    }
}

void LayerLife::gameOverEvent() {
    Shooter::getInstance()->createShooterAni(Shooter::kStateGameOver);
    if (engine::Scene* scene = engine::Director::instance().getRunningScene()) {
        if (LayerGameOver* gameOver = LayerGameOver::create()) {
            scene->addChild(gameOver, kGameOverZ);
        }
    }
    // Both buttons stop taking touches here, even when no overlay could be added because no scene
    // is running.
    UIButtonBall::getInstance()->setTouchable(false);
    UIButtonPause::getInstance()->setTouchable(false);
    AudioMgr::getInstance()->playEffect(kSfxSigh, false);
}

void LayerLife::release() {
    gl_removeFromScene(lifeSprite2);
    gl_removeFromScene(lifeSprite1);
}
