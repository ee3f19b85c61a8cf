#include "sdl/WindowRunner.h"

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "core/Application.h"
#include "core/AudioEngine.h"
#include "core/Director.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "core/RandomDevice.h"
#include "runtime/GameSession.h"
#include "runtime/SilentAudio.h"
#include "sdl/FixedStep.h"
#include "sdl/Gamepads.h"
#include "sdl/MixerAudio.h"
#include "sdl/SdlClipboard.h"
#include "sdl/SdlLibraries.h"
#include "sdl/SdlView.h"
#include "sdl/SessionInputs.h"
#include "sdl/Window.h"
#include "sdl/WindowFrameClock.h"
#include "sdl/WindowInput.h"
#include "sdl/WindowLifecycle.h"
#include "sdl/draw/PngFile.h"
#include "sdl/draw/SdlGraphicsDevice.h"

namespace engine {

namespace {

// While in the background the loop sleeps in the event queue; this bounds each wait.
constexpr int kIdleWaitMilliseconds = 250;

// Without a display SDL settles for a driver that shows nothing; only an explicit
// SDL_VIDEODRIVER may ask for one of those.
bool isInvisibleDriver(const char* driver) {
    const std::string name = driver ? driver : "";
    return name == "offscreen" || name == "dummy";
}

// SDL with its video subsystem on a real display, or one clear reason why there is no
// window to be had.
struct VideoLibraries : SdlLibraries {
    VideoLibraries() try : SdlLibraries(true) {
        const char* driver = SDL_GetCurrentVideoDriver();
        if (isInvisibleDriver(driver) && !SDL_getenv("SDL_VIDEODRIVER")) {
            throw std::runtime_error(std::string("SDL found only its ") + driver + " driver");
        }
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(std::string("no display to open a window on (") + failure.what() +
                                 "); --headless runs without one");
    }
};

std::unique_ptr<AudioEngine> openAudio(bool mute) {
    if (mute) {
        return std::make_unique<SilentAudio>();
    }
    return MixerAudio::open();
}

// The store itself names a folder it cannot create; a folder that exists but refuses
// writes would otherwise only show at the first save.
void warnIfUnwritable(const std::string& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error) && ::access(folder.c_str(), W_OK) != 0) {
        log("The data folder \"%s\" is not writable: progress will not be saved", folder.c_str());
    }
}

}  // namespace

struct WindowRunner::State {
    explicit State(WindowRunOptions runOptions) :
        options(std::move(runOptions)),
        audio(openAudio(options.mute)),
        input(Director::instance().getEventDispatcher()),
        lifecycle([this] { enterBackground(); }, [this] { enterForeground(); }),
        clock(options.clock ? WindowFrameClock(options.clock) : WindowFrameClock()),
        titleNote(options.replay ? options.replay->titleNote : ""),
        inputs(
            std::move(options.replay), options.recordPath,
            {.toFrame = {}, .background = [this] { enterBackground(); }, .foreground = [this] { enterForeground(); }}) {
    }

    View* openView(const std::string& title);
    Size layoutWindow(Size pixels) const { return inputs.layoutWindow(pixels); }
    void followDrawableSize();
    PointerSpace pointerSpace() const {
        return {window->pointSize(), window->drawableSize(), Director::instance().getFrameTransform()};
    }
    void handle(const SDL_Event& event);
    void follow(WindowInput::Request request);
    void pollEvents();
    void waitForEvent();
    void runFrame();
    void announceStep() {
        if (options.stepping) options.stepping(steps);
    }
    void announceLifecycle(const char* op) {
        if (options.lifecycle) options.lifecycle(op);
    }
    // A replay never waits: its steps count on while the game is stopped, as headless.
    bool idle() const {
        return !inputs.replaying() && (lifecycle.inBackground() || !Director::instance().isAnimating());
    }
    void enterBackground();
    void enterForeground();

    WindowRunOptions options;
    VideoLibraries libraries;
    SdlClipboard clipboard;
    std::unique_ptr<AudioEngine> audio;
    std::unique_ptr<Window> window;
    std::unique_ptr<SdlGraphicsDevice> device;
    std::unique_ptr<SdlView> view;
    Gamepads gamepads;
    WindowInput input;
    WindowLifecycle lifecycle;
    WindowFrameClock clock;
    FixedStep fixedStep;
    unsigned long steps = 0;  // game steps since launch: the recorded inputs' frame numbers
    ReplayHeader header;
    std::string titleNote;  // a replay's, added to the window's title
    SessionInputs inputs;
    std::optional<GameSession> session;
    bool quit = false;
};

// One window per run: a second request gets the view already open.
View* WindowRunner::State::openView(const std::string& title) {
    if (view) {
        return view.get();
    }
    const std::string shownTitle = inputs.replaying() ? title + " - " + titleNote : title;
    window = std::make_unique<Window>(WindowSettings{shownTitle, options.windowSize, options.fullscreen});
    device = std::make_unique<SdlGraphicsDevice>(window->renderer());
    Director::instance().setGraphicsDevice(device.get());
    const Size pixels = window->drawableSize();
    view = std::make_unique<SdlView>(title, pixels, *device);
    Director::instance().setFrameForWindow(layoutWindow(pixels));
    Director::instance().fitFrameToWindow(pixels);
    return view.get();
}

// A resize, full screen or a move to a screen of another pixel density: the frame laid
// out at launch is fitted to the window's pixels as they now are.
void WindowRunner::State::followDrawableSize() {
    const Size pixels = window->drawableSize();
    if (pixels == view->getFrameSize()) {
        return;
    }
    view->setFrameSize(pixels);
    Director::instance().fitFrameToWindow(pixels);
}

void WindowRunner::State::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        quit = true;
        return;
    }
    if (!window) {
        return;
    }
    gamepads.handle(event);
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        followDrawableSize();
    }
    if (inputs.replaying()) {
        follow(WindowInput::handleWatching(event));
        return;
    }
    lifecycle.handle(event);
    follow(input.handle(event, pointerSpace()));
}

void WindowRunner::State::follow(WindowInput::Request request) {
    switch (request) {
        case WindowInput::Request::ToggleFullscreen: window->toggleFullscreen(); break;
        case WindowInput::Request::Quit: quit = true; break;
        case WindowInput::Request::None: break;
    }
}

void WindowRunner::State::pollEvents() {
    SDL_Event event;
    while (!quit && SDL_PollEvent(&event)) {
        handle(event);
    }
}

void WindowRunner::State::waitForEvent() {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, kIdleWaitMilliseconds)) {
        handle(event);
        pollEvents();
    }
}

// The game advances in steps of exactly the animation interval, as many as the time since
// the last displayed frame holds, and the frame is drawn once after them. A replay's
// commands go in before the step of their number; a quit among them ends the run after
// this frame.
void WindowRunner::State::runFrame() {
    followDrawableSize();
    Director& director = Director::instance();
    const double interval = director.getAnimationInterval();
    const bool reset = director.consumeClockReset();
    const int due = fixedStep.stepsDue(clock.beginFrame(interval, reset), interval, reset);
    for (int i = 0; i < due && !quit; ++i) {
        announceStep();
        if (!inputs.beforeStep(steps)) {
            quit = true;
            break;
        }
        director.advance(static_cast<float>(interval));
        inputs.afterStep(static_cast<float>(interval));
        ++steps;
    }
    announceStep();
    director.drawScene();
    // The device does not know the dot: where it was, the next frame is to be drawn anew.
    if (inputs.drawOver(window->renderer(), director.getFrameTransform())) {
        device->forgetLastFrame();
    }
    // Taken from the drawn frame before it is presented, while the picture is still whole.
    inputs.capture();
    device->present();
    inputs.afterFrame(steps);
}

// A press held while the window goes away would otherwise never end. (The cancel is not
// recorded: no script command stands for it, and no game listener hears it; the next
// press starts afresh in the window and in a replay alike.)
void WindowRunner::State::enterBackground() {
    input.cancelTouch();
    inputs.noteCommand(steps, ScriptAction::Background);
    announceLifecycle("background");
    if (Application* app = session->application()) {
        app->applicationDidEnterBackground();
    }
}

void WindowRunner::State::enterForeground() {
    inputs.noteCommand(steps, ScriptAction::Foreground);
    announceLifecycle("foreground");
    if (Application* app = session->application()) {
        app->applicationWillEnterForeground();
    }
}

// Every session has a seed, drawn from the system when none is given, so that it can be
// replayed; the stored progress it starts from goes into the replay's header.
WindowRunner::WindowRunner(WindowRunOptions options) : state_(std::make_unique<State>(std::move(options))) {
    State& s = *state_;
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    AudioEngine::set(s.audio.get());
    if (!s.options.seed) {
        s.options.seed = randomDeviceValue();
    }
    s.session.emplace(s.options);
    warnIfUnwritable(s.options.dataDir);
    s.header = {s.options.version, {}, *s.options.seed, s.options.language, KeyValueStore::instance().entries()};
    View::setFactory([&s](const std::string& title) { return s.openView(title); });
    Director::instance().getEventDispatcher().setInputObserver(
        [&s](EventDispatcher::Input input, Vec2 location, KeyCode key) {
            s.inputs.noteInput(s.steps, input, location, key);
        });
    Clipboard::set(&s.clipboard);
}

WindowRunner::~WindowRunner() {
    Director::instance().getEventDispatcher().setInputObserver(nullptr);
    state_->inputs.finish(state_->steps);
    state_->session.reset();
    Clipboard::set(nullptr);
}

// The recording begins once the window, and so the size the game lays out on, is there.
void WindowRunner::launch() {
    State& s = *state_;
    Application& app = s.session->createApplication();
    if (s.options.launching) {
        s.options.launching();
    }
    app.applicationDidFinishLaunching();
    if (!s.window) {
        throw std::runtime_error("the game opened no window");
    }
    s.header.windowSize = s.layoutWindow(s.window->drawableSize());
    s.inputs.begin(s.header, Director::instance().getFrameTransform());
}

const std::string& WindowRunner::recordedInputs() const { return state_->inputs.recorded(); }

unsigned long WindowRunner::steps() const { return state_->steps; }

bool WindowRunner::replayFinished() const { return state_->inputs.replayFinished(); }

bool WindowRunner::screenshot(const std::string& pngPath, std::string& error) const {
    if (!state_->window) {
        error = "no window is open";
        return false;
    }
    return saveRendererPng(state_->window->renderer(), pngPath, error);
}

// Whether to draw is settled before the events are handled: the frame whose events send
// the game to the background (and stop its animation) is still drawn once.
bool WindowRunner::stepFrame() {
    State& s = *state_;
    const bool drawing = !s.idle();
    s.pollEvents();
    if (s.quit) {
        return false;
    }
    if (drawing) {
        s.runFrame();
    }
    return true;
}

void WindowRunner::run() {
    State& s = *state_;
    while (!s.quit) {
        if (s.idle()) {
            s.waitForEvent();
            continue;
        }
        if (!stepFrame()) {
            break;
        }
        s.clock.waitForNextFrame();
    }
}

void WindowRunner::requestQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

}  // namespace engine
