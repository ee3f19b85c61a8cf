#pragma once
#include <functional>

#include "core/ActionManager.h"
#include "core/EventDispatcher.h"
#include "core/FrameTransform.h"
#include "core/GraphicsDevice.h"
#include "core/Math.h"
#include "core/Renderer.h"
#include "core/Scheduler.h"

namespace engine {

class Scene;
class View;

// Runs the scene: per frame, drains nothing while stopped; otherwise (unless paused)
// steps the actions, then the scheduled timers, then draws; paused, it steps only the
// actions of nodes whose actions run while paused. The autorelease pool is drained at the
// end of every frame.
class Director {
public:
    static Director& instance();

    // The game's frame: the size it lays out on, fixed at launch (see FrameTransform).
    Size getWinSize() const { return winSize_; }
    void setWinSize(Size size) { winSize_ = size; }
    // Where the frame is shown in the window; the backend keeps it current through
    // resizes. Hosts that place things by the window read it here.
    const FrameTransform& getFrameTransform() const { return frameTransform_; }
    // At launch: the frame for a window of this many pixels, shown in it.
    void setFrameForWindow(Size windowPixels);
    // After a resize: the same frame, fitted to the window's new pixel size.
    void fitFrameToWindow(Size windowPixels);
    View* getView() const { return view_; }
    void setView(View* view) { view_ = view; }

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }

    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void stopAnimation();
    void startAnimation();  // the next frame's dt does not include the stopped time
    bool isAnimating() const { return animating_; }
    bool consumeClockReset();  // true once after startAnimation(); backends reset their clock

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);  // takes effect at the start of the next frame
    Scene* getRunningScene() const { return runningScene_; }

    // One main-loop iteration: scene switch, actions, timers (unless paused), the draw
    // traversal into the renderer and the device, autorelease drain.
    void mainLoop(float dt);
    // The same iteration without the draw: a window that runs several steps in one
    // displayed frame draws once, after the last.
    void advance(float dt);
    void drawScene();

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actionManager_; }
    EventDispatcher& getEventDispatcher() { return eventDispatcher_; }
    Renderer& getRenderer() { return renderer_; }
    void setGraphicsDevice(GraphicsDevice* device) { device_ = device; }
    GraphicsDevice* getGraphicsDevice() const { return device_; }
    void setSkipDrawing(bool skip) { skipDrawing_ = skip; }

    // Observer for director operations (the headless trace).
    void setOperationObserver(std::function<void(const char* op)> observer);
    unsigned long getFrameCount() const { return frames_; }

    // Ends every scene and clears the caches (tests and shutdown).
    void reset();

private:
    void fillArrivedFiles();
    Director() = default;
    void notify(const char* op);
    void runFrame(float dt, bool draw);
    void setNextScene();
    void setPendingScene(Scene* scene);

    Size winSize_;
    FrameTransform frameTransform_;
    View* view_ = nullptr;
    double animationInterval_ = 1.0 / 60;
    bool displayStats_ = false;
    bool paused_ = false;
    bool animating_ = true;
    bool clockReset_ = false;
    bool skipDrawing_ = false;
    Scene* runningScene_ = nullptr;
    Scene* nextScene_ = nullptr;
    unsigned long frames_ = 0;
    Scheduler scheduler_;
    ActionManager actionManager_;
    EventDispatcher eventDispatcher_;
    Renderer renderer_;
    GraphicsDevice* device_ = nullptr;
    std::function<void(const char*)> observer_;
};

}  // namespace engine
