/*
 * Runs one game without a window of its own choosing and steps it frame by frame, so that a
 * frame's update and its drawing get separate times. The constructor's order matters: the runner
 * comes first, then the optional target and device, and last the recorder, which wraps whichever
 * device the director holds by then. From that point the director draws through the recorder.
 * frame() is the unit of work on which runSeconds() and tap() are built.
 */
#include "BenchGame.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "App/StartHook.h"
#include "core/Director.h"
#include "core/TemporaryFolder.h"
#include "core/View.h"
#include "sdl/SdlView.h"
#include "sdl/draw/SdlGraphicsDevice.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

std::filesystem::path freshDataFolder(const std::string& storeEntries) {
    const std::string folder = engine::makeTemporaryFolder("sketch-hoops-bench");
    if (folder.empty()) {
        throw std::runtime_error("cannot create a temporary data folder");
    }
    // The stream closes when this function returns, so the file is complete before the constructor
    // goes on to build the runner.
    std::ofstream store(std::filesystem::path(folder) / "store.xml");
    store << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<store>\n" << storeEntries << "\n</store>\n";
    return folder;
}

}  // namespace

BenchGame::BenchGame(const GameSetup& setup) : setup_(setup), dataDir_(freshDataFolder(setup.storeEntries)) {
    engine::RunOptions options;
    options.createApplication = createApplication;
    options.windowSize = setup.windowSize;
    options.dataDir = dataDir_.string();
    options.mute = true;
    options.seed = 1;
    options.skipDrawing = setup.skipDrawing;
    runner_ = std::make_unique<engine::HeadlessRunner>(options);
    // Must precede the recorder: the device set here is the one the recorder will wrap.
    if (setup.renderer) {
        useOwnTarget(*setup.renderer);
    }
    engine::Director& director = engine::Director::instance();
    recorder_ = std::make_unique<RecordingDevice>(*director.getGraphicsDevice());
    director.setGraphicsDevice(recorder_.get());
    if (setup.renderer) {
        engine::View::setFactory([this](const std::string& title) {
            // view_ keeps ownership and the caller gets a bare pointer; another call of the
            // factory would destroy the previous view.
            view_ = std::make_unique<engine::SdlView>(title, setup_.windowSize, *recorder_);
            return view_.get();
        });
    }
}

// The game's textures live in the device the director knows: they go before it does,
// and both go before the runner shuts SDL down.
BenchGame::~BenchGame() {
    engine::Director& director = engine::Director::instance();
    director.reset();
    director.setView(nullptr);
    director.setGraphicsDevice(nullptr);
    // The device draws with the target's renderer, so it is freed before the target.
    view_.reset();
    device_.reset();
    target_.reset();
    runner_.reset();
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
}

void BenchGame::useOwnTarget(RendererKind kind) {
    target_ = std::make_unique<DrawTarget>(kind, setup_.windowSize);
    device_ = std::make_unique<engine::SdlGraphicsDevice>(target_->renderer());
    engine::Director::instance().setGraphicsDevice(device_.get());
}

void BenchGame::launch() { runner_->launch(); }

FrameTime BenchGame::frame(bool draw) {
    engine::Director& director = engine::Director::instance();
    const auto dt = static_cast<float>(director.getAnimationInterval());
    // Keeps drawing out of mainLoop(), whose time is then the update alone; drawScene() is called
    // by hand below.
    director.setSkipDrawing(true);
    const Clock::time_point start = Clock::now();
    director.mainLoop(dt);
    const Clock::time_point updated = Clock::now();
    director.setSkipDrawing(setup_.skipDrawing);  // the runner's own frames draw as set up
    if (draw && !setup_.skipDrawing && director.isAnimating()) {
        director.drawScene();
        finishFrame();
    }
    // With no drawing the second figure is close to zero, not absent.
    return {secondsBetween(start, updated), secondsBetween(updated, Clock::now())};
}

void BenchGame::finishFrame() {
    if (target_) {
        target_->finishFrame();
    } else {
        recorder_->present();
    }
}

void BenchGame::runSeconds(float seconds, bool draw) {
    // Rounded through float as in frame(), so the count fits the steps really taken. At an
    // interval of 1/60 s, 0.5 s divides to just under 30 and ceil makes it 30 frames.
    const double dt = static_cast<float>(engine::Director::instance().getAnimationInterval());
    const int frames = static_cast<int>(std::ceil(static_cast<double>(seconds) / dt));
    for (int i = 0; i < frames; ++i) {
        frame(draw);
    }
}

void BenchGame::tap(engine::Vec2 windowPoint) {
    runner_->touchDown(windowPoint);
    // Lets the game run one update with the finger down. No frame follows the release here; the
    // caller has to step on.
    frame();
    runner_->touchUp(windowPoint);
}

}  // namespace bench
