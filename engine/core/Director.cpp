/*
 * Runs the game frame by frame: switches scenes, hands out arrived files, steps actions and
 * timers, draws, preloads and drains the autorelease pool. A requested scene only waits in
 * nextScene_ until a frame starts, so the running scene is not torn down from within its own
 * callbacks. While paused, frames still run and draw, with the timers held; while the animation is
 * stopped, a frame returns before any of this, scene switch and drain included.
 */
#include "core/Director.h"

#include "core/ArrivingFiles.h"
#include "core/AudioEngine.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "core/SpriteFrameCache.h"
#include "core/Texture.h"

namespace engine {

namespace {

// The release comes last because it may free the scene. The pointer is taken by reference, so the
// caller's member ends up null and a second call does nothing.
void endScene(Scene*& scene) {
    if (!scene) {
        return;
    }
    if (scene->isRunning()) {
        scene->onExit();
    }
    scene->cleanup();
    scene->release();
    scene = nullptr;
}

}  // namespace

Director& Director::instance() {
    // Never destroyed: nodes released during static destruction still reach it.
    static Director* director = new Director();
    return *director;
}

void Director::setFrameForWindow(Size windowPixels) {
    // Set before the fit, which reads winSize_. A resize calls only the fit and so keeps the
    // layout size.
    winSize_ = FrameTransform::frameFor(windowPixels);
    fitFrameToWindow(windowPixels);
}

// The layout stays as it was made; only where it is shown changes.
void Director::fitFrameToWindow(Size windowPixels) {
    frameTransform_ = FrameTransform::fit(winSize_, windowPixels);
    if (device_) {
        device_->setFrameTransform(frameTransform_);
    }
}

void Director::setAnimationInterval(double seconds) {
    // Zero or a negative interval is ignored and the former one stays.
    if (seconds > 0) {
        animationInterval_ = seconds;
    }
}

void Director::pause() {
    // The observer hears only real changes: pausing twice is reported once.
    if (paused_) {
        return;
    }
    paused_ = true;
    notify("pause");
}

void Director::resume() {
    if (!paused_) {
        return;
    }
    paused_ = false;
    notify("resume");
}

void Director::stopAnimation() {
    animating_ = false;
    notify("stopAnimation");
}

void Director::startAnimation() {
    animating_ = true;
    clockReset_ = true;
    notify("startAnimation");
}

bool Director::consumeClockReset() {
    const bool reset = clockReset_;
    clockReset_ = false;
    return reset;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("Director: no scene to run");
        return;
    }
    notify("runScene");
    setPendingScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Director: no scene to replace the running one");
        return;
    }
    notify("replaceScene");
    setPendingScene(scene);
}

void Director::setPendingScene(Scene* scene) {
    // Retained before the old one is released, since both may be the same scene with no other
    // reference. The last request before a frame wins; a scene it displaces is never entered.
    scene->retain();
    if (nextScene_) {
        nextScene_->release();
    }
    nextScene_ = scene;
}

void Director::setNextScene() {
    if (!nextScene_) {
        return;
    }
    endScene(runningScene_);
    // The pending reference passes over as it is, with no further retain.
    runningScene_ = nextScene_;
    // Cleared before onEnter(), so a scene that asks there for another leaves that request pending
    // for the next frame.
    nextScene_ = nullptr;
    runningScene_->onEnter();
}

void Director::mainLoop(float dt) { runFrame(dt, !skipDrawing_); }

void Director::advance(float dt) { runFrame(dt, false); }

void Director::runFrame(float dt, bool draw) {
    if (!animating_) {
        return;
    }
    setNextScene();
    fillArrivedFiles();
    if (!paused_) {
        actionManager_.update(dt);
        scheduler_.update(dt);
    } else {
        actionManager_.update(dt, true);
    }
    if (draw) {
        drawScene();
    }
    TextureCache::instance().loadOnePreloaded();
    SpriteFrameCache::instance().addOnePreloadedSheet();
    ++frames_;
    // Objects autoreleased during the frame live until here; what must last longer needs a retain.
    AutoreleasePool::instance().drain();
}

// What waited for a file still on its way gets it on the frame after it came.
void Director::fillArrivedFiles() {
    if (ArrivingFiles::current()) {
        TextureCache::instance().fillArrived();
        AudioEngine::instance().fillArrived();
    }
}

void Director::drawScene() {
    renderer_.clear();
    if (runningScene_) {
        runningScene_->visit(renderer_, Affine{});
    }
    // With no scene the device still renders, from the emptied renderer.
    if (device_) {
        device_->render(renderer_);
    }
}

void Director::setOperationObserver(std::function<void(const char* op)> observer) { observer_ = std::move(observer); }

void Director::notify(const char* op) {
    if (observer_) {
        observer_(op);
    }
}

void Director::reset() {
    // The pending scene was never entered, so it is released without onExit() or cleanup().
    if (nextScene_) {
        nextScene_->release();
        nextScene_ = nullptr;
    }
    endScene(runningScene_);
    eventDispatcher_.removeAllEventListeners();
    eventDispatcher_.setKeyButtonPlaces(nullptr);
    // Drained before the caches are emptied, so objects waiting in the pool let go of what they
    // hold first.
    AutoreleasePool::instance().drain();
    SpriteFrameCache::instance().removeAll();
    TextureCache::instance().removeAll();
    renderer_.clear();
    paused_ = false;
    animating_ = true;
    clockReset_ = false;
    skipDrawing_ = false;
    frames_ = 0;
    observer_ = nullptr;
    forgetLoggedOnce();
}

}  // namespace engine
