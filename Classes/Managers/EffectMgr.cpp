/*
 * Runs three checks per frame: one adds the interface once, one carries out a requested reset, and
 * one drops the puff when its animation has ended. The two timers run apart from the puff object:
 * they add up frame time, and createSmoke restarts neither. For a reset to stay hidden, the caller
 * has to start a new puff and call setCanReset(true) together.
 */
#include "Managers/EffectMgr.h"

#include "Layers/LayerLife.h"
#include "Layers/LayerScore.h"
#include "Layers/MainGameScene.h"
#include "Layers/UIButtonBall.h"
#include "Layers/UIButtonPause.h"
#include "Managers/BirdMgr.h"
#include "Managers/CatMgr.h"
#include "Managers/CheererMgr.h"
#include "Managers/CloudMgr.h"
#include "Managers/DataMgr.h"
#include "Managers/EventMgr.h"
#include "Objects/Smoke/CSmoke.h"

namespace {
// The puff covers the screen fully from this moment on; the work it hides happens then.
constexpr float kHiddenWorkAfter = 0.8f;
constexpr int kInterfaceZ = 1;
}  // namespace

EffectMgr::~EffectMgr() { release(); }

void EffectMgr::init() { createSmoke(); }

void EffectMgr::createSmoke() {
    // A puff still playing goes at once, so that no picture of it can stay behind.
    removeSmoke();
    smoke = new CSmoke();
    smoke->init();
}

void EffectMgr::setCanReset(bool on) { canReset = on; }

void EffectMgr::update(float dt) {
    updateWithEventMgr(dt);
    updateWithResetData(dt);
    updateWithRemovingSmoke(dt);
}

void EffectMgr::updateWithEventMgr(float dt) {
    if (isUICreated) {
        return;
    }
    // Counts from the first update, not from createSmoke; with frames of 0.5 s the first stays
    // below 0.8, and the second gives 1.0 and goes on.
    uiWaitTime += dt;
    if (uiWaitTime < kHiddenWorkAfter) {
        return;
    }
    if (engine::Scene* scene = engine::Director::instance().getRunningScene()) {
        engine::Layer* lives = LayerLife::create();
        engine::Layer* ballButton = UIButtonBall::create();
        engine::Layer* pauseButton = UIButtonPause::create();
        for (engine::Layer* layer : {lives, ballButton, pauseButton}) {
            if (layer) {
                scene->addChild(layer, kInterfaceZ);
            }
        }
    }
    MainGameScene::getInstance()->initWithEventMgr();
    isUICreated = true;
}

void EffectMgr::updateWithResetData(float dt) {
    if (!canReset) {
        return;
    }
    resetWaitTime += dt;
    if (resetWaitTime < kHiddenWorkAfter) {
        return;
    }
    // Cleared before the wipe so that one request wipes once and the next one waits its full 0.8 s
    // again.
    canReset = false;
    resetWaitTime = 0.f;
    LayerScore::getInstance()->setCurrScore(0);
    DataMgr::getInstance()->resetAllDataToInitial();
    LayerScore::getInstance()->createScoreLabel();
    LayerLife::getInstance()->createLife();
    EventMgr::getInstance()->clearEventList();
    CatMgr::getInstance()->removeCat();
    BirdMgr::getInstance()->clearBirdsList();
    CloudMgr::getInstance()->clearCloudList();
    CheererMgr::getInstance()->clearCheererLists();
}

void EffectMgr::updateWithRemovingSmoke(float /*dt*/) {
    if (smoke && smoke->checkAnimationEnded()) {
        removeSmoke();
    }
}

void EffectMgr::removeSmoke() {
    // Deleting null does nothing, so this may run with no puff; setting null keeps a later release
    // from deleting the same puff twice.
    delete smoke;
    smoke = nullptr;
}

void EffectMgr::release() { removeSmoke(); }
