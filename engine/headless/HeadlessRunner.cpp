/*
 * Runs the game frame by frame in memory and traces what it does. The constructor builds State
 * (device, trace, host and audio taps), opens the session on it and hands the device and a view
 * factory to the shared Director. launch() then starts the application, and step() advances it by
 * a fixed time per frame. Touches, keys and lifecycle calls take effect at once, between steps,
 * and not inside a frame. The trace carries the frame number that step() sets.
 */
#include "headless/HeadlessRunner.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "core/Application.h"
#include "core/Director.h"
#include "core/Log.h"
#include "core/TemporaryFolder.h"
#include "runtime/GameSession.h"
#include "runtime/SceneDump.h"
#include "runtime/SessionTrace.h"
#include "runtime/SilentAudio.h"
#include "sdl/SdlLibraries.h"
#include "sdl/SdlView.h"
#include "sdl/draw/SdlGraphicsDevice.h"
#include "sdl/draw/SimulationDevice.h"
#include "sdl/draw/SoftwareTarget.h"

namespace engine {

namespace {

Host& defaultHost() {
    // Clears any host set earlier, so that instance() does not hand that one back. State does this
    // before tapHost() wraps the result.
    Host::set(nullptr);
    return Host::instance();
}

// Without a data folder the run must not touch anyone's real progress.
std::string freshTemporaryFolder() {
    std::string folder = makeTemporaryFolder("sketch-hoops-run");
    if (folder.empty()) {
        throw std::runtime_error("cannot create a temporary data folder");
    }
    return folder;
}

// A simulation has no frame buffer and draws nothing.
std::unique_ptr<SoftwareTarget> targetFor(const RunOptions& options) {
    return options.simulateOnly ? nullptr : std::make_unique<SoftwareTarget>(options.windowSize);
}

// A null target means a simulation. Otherwise the device draws with the target's renderer, so the
// target must outlive it.
std::unique_ptr<GraphicsDevice> deviceFor(const SoftwareTarget* target) {
    if (!target) {
        return std::make_unique<SimulationDevice>();
    }
    return std::make_unique<SdlGraphicsDevice>(target->renderer());
}

}  // namespace

// Member order matters: members are built from the top down and destroyed from the bottom up. The
// libraries come before the target, the target before the device that uses its renderer, the
// device before the views drawn on it, and the audio before the tap. The session is last, so it
// never outlives what it uses.
struct HeadlessRunner::State {
    explicit State(RunOptions runOptions) :
        options(std::move(runOptions)),
        libraries(false),
        target(targetFor(options)),
        device(deviceFor(target.get())),
        // The trace comes first, so that what opening the store logs is traced too.
        tap(options.tracePath, options.keepTrace),
        trace(tap.trace()),
        fallbackHost(defaultHost()) {
        tap.tapAudio(silentAudio);
        tap.tapHost(fallbackHost, {});
        // Keeps step() from presenting frames when there is no target to show them on.
        if (options.simulateOnly) {
            options.skipDrawing = true;
        }
        // Filled in here because the runner's constructor passes these options to the session
        // next.
        if (options.dataDir.empty()) {
            options.dataDir = freshTemporaryFolder();
        }
    }

    RunOptions options;
    SdlLibraries libraries;
    std::unique_ptr<SoftwareTarget> target;  // null in a simulation
    std::unique_ptr<GraphicsDevice> device;
    std::vector<std::unique_ptr<SdlView>> views;
    SilentAudio silentAudio;
    SessionTrace tap;
    Trace& trace;
    Host& fallbackHost;
    std::optional<GameSession> session;
    unsigned long frame = 0;
    bool quitRequested = false;
};

HeadlessRunner::HeadlessRunner(RunOptions options) : state_(std::make_unique<State>(std::move(options))) {
    State& s = *state_;
    // Opened only once State is complete, so the taps are in place and dataDir is set.
    s.session.emplace(s.options);

    Director& director = Director::instance();
    director.setGraphicsDevice(s.device.get());
    director.setFrameForWindow(s.options.windowSize);
    director.setSkipDrawing(s.options.skipDrawing);
    // The runner owns each view and gives out a plain pointer. Holding them by unique_ptr keeps
    // those pointers valid when the vector grows.
    View::setFactory([&s](const std::string& title) {
        s.views.push_back(std::make_unique<SdlView>(title, s.options.windowSize, *s.device));
        return s.views.back().get();
    });
}

// The session ends while the trace still looks on: its last store writes are traced.
HeadlessRunner::~HeadlessRunner() { state_->session.reset(); }

void HeadlessRunner::launch() {
    State& s = *state_;
    Application& app = s.session->createApplication();
    // Traced before the handler runs, so that what the handler causes follows this line.
    s.trace.app("launch");
    app.applicationDidFinishLaunching();
}

// While the game has stopped the animation (in the background) frames still pass, but
// nothing of the game runs.
void HeadlessRunner::step(int frames) {
    State& s = *state_;
    Director& director = Director::instance();
    for (int i = 0; i < frames; ++i) {
        s.trace.setFrame(s.frame);
        if (director.isAnimating()) {
            // The result is not used: the time passed on next is the fixed interval, not a
            // measured one.
            director.consumeClockReset();
            director.mainLoop(static_cast<float>(director.getAnimationInterval()));
            if (!s.options.skipDrawing) {
                s.device->present();  // also ends SDL's batch of the frame's drawing
            }
        }
        // Moves on even while the animation is stopped. Whatever happens between steps is traced
        // under the coming frame: step(2) from frame 0 runs frames 0 and 1 and leaves the number
        // at 2.
        s.trace.setFrame(++s.frame);
    }
}

void HeadlessRunner::runSeconds(float seconds) {
    // Rounded to float because step() passes the interval as a float. With an interval of 1/60,
    // 0.1f seconds gives just under 6 and so 6 frames; the unrounded interval would give just over
    // 6 and so 7.
    const double dt = static_cast<float>(Director::instance().getAnimationInterval());
    step(static_cast<int>(std::ceil(static_cast<double>(seconds) / dt)));
}

// Script and test coordinates are window pixels; the game counts in its frame.
Vec2 HeadlessRunner::inFrame(Vec2 windowPoint) { return Director::instance().getFrameTransform().toFrame(windowPoint); }

void HeadlessRunner::touchDown(Vec2 p) { Director::instance().getEventDispatcher().dispatchTouchBegan(inFrame(p)); }
void HeadlessRunner::touchMove(Vec2 p) { Director::instance().getEventDispatcher().dispatchTouchMoved(inFrame(p)); }
void HeadlessRunner::touchUp(Vec2 p) { Director::instance().getEventDispatcher().dispatchTouchEnded(inFrame(p)); }

// One frame runs with the finger down. The release is dispatched after it, so what it sets going
// is first run by the next step(): a tap at frame 5 goes down in 5 and up in 6.
void HeadlessRunner::tap(Vec2 p) {
    touchDown(p);
    step(1);
    touchUp(p);
}

void HeadlessRunner::backKey() { Director::instance().getEventDispatcher().dispatchKeyReleased(KeyCode::Back); }

void HeadlessRunner::background() {
    state_->trace.app("background");
    // There may be no application before launch(); the trace line is written all the same.
    if (Application* app = state_->session->application()) {
        app->applicationDidEnterBackground();
    }
}

void HeadlessRunner::foreground() {
    state_->trace.app("foreground");
    if (Application* app = state_->session->application()) {
        app->applicationWillEnterForeground();
    }
}

// A run that skips drawing has no frame in the surface: this one is drawn on demand.
bool HeadlessRunner::screenshot(const std::string& pngPath) {
    if (!state_->target) {
        log("screenshot: %s not taken: a simulation draws nothing", pngPath.c_str());
        return false;
    }
    // Calls drawScene() directly instead of step(), so the frame number does not change.
    if (state_->options.skipDrawing) {
        Director::instance().drawScene();
    }
    std::string error;
    if (!state_->target->savePng(pngPath, error)) {
        log("screenshot: cannot write %s: %s", pngPath.c_str(), error.c_str());
        return false;
    }
    return true;
}

std::string HeadlessRunner::dumpJson() const { return dumpRunningScene(); }

unsigned long HeadlessRunner::frame() const { return state_->frame; }

const std::vector<std::string>& HeadlessRunner::traceLines() const { return state_->trace.lines(); }

const std::string& HeadlessRunner::traceError() const { return state_->trace.writeError(); }

std::size_t HeadlessRunner::countTrace(const std::string& needle) const { return state_->trace.count(needle); }

// The tap stays in place and only its target changes, so calls to the new host are still traced.
// Null goes back to the default host found at construction.
void HeadlessRunner::setHost(Host* host) { state_->tap.retargetHost(host ? *host : state_->fallbackHost); }

// Only sets a flag. step() does not look at it, so a caller stepping many frames has to ask
// isQuitRequested() between them.
void HeadlessRunner::requestQuit() { state_->quitRequested = true; }

bool HeadlessRunner::isQuitRequested() const { return state_->quitRequested; }

void HeadlessRunner::setEventNumberSource(std::function<int()> source) {
    state_->tap.setEventNumberSource(std::move(source));
}

}  // namespace engine
