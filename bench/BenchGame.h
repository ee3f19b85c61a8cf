#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "DrawTarget.h"
#include "RecordingDevice.h"
#include "headless/HeadlessRunner.h"

namespace engine {
class SdlGraphicsDevice;
class SdlView;
}  // namespace engine

namespace bench {

struct GameSetup {
    engine::Size windowSize{1920, 1080};
    // Where the game draws; none: the headless runner's own software frame, as shipped.
    std::optional<RendererKind> renderer;
    bool skipDrawing = false;
    std::string storeEntries;  // lines of DIR/store.xml, written before launch
};

struct FrameTime {
    double updateSeconds = 0;
    double drawSeconds = 0;  // the traversal, the device's drawing and the finished frame
};

// The whole game, headless, in a temporary data folder, driven one frame at a time so
// that a frame's update and its drawing can be timed apart. One per process: the game's
// singletons live as long as the process.
class BenchGame {
public:
    explicit BenchGame(const GameSetup& setup);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    void launch();
    FrameTime frame(bool draw = true);
    void runSeconds(float seconds, bool draw = true);
    void tap(engine::Vec2 windowPoint);  // down, one frame, up

    engine::HeadlessRunner& runner() { return *runner_; }
    const RecordingDevice& recorder() const { return *recorder_; }
    // Own drawing target and device; null when the runner's own frame is used.
    DrawTarget* target() const { return target_.get(); }
    engine::SdlGraphicsDevice* device() const { return device_.get(); }
    engine::Size windowSize() const { return setup_.windowSize; }

private:
    void useOwnTarget(RendererKind kind);
    void finishFrame();

    GameSetup setup_;
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
    std::unique_ptr<DrawTarget> target_;
    std::unique_ptr<engine::SdlGraphicsDevice> device_;
    std::unique_ptr<RecordingDevice> recorder_;
    std::unique_ptr<engine::SdlView> view_;
};

}  // namespace bench
