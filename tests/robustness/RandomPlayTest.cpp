// Long random play in process: touches anywhere (presses, drags, releases), taps on the
// buttons, back keys and background/foreground pairs. Under the sanitizer build any memory
// fault, undefined behaviour or leak fails the run; here the live nodes must stay bounded
// and the resident memory flat.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>

#include "App/StartHook.h"
#include "TestEnvironment.h"
#include "core/Engine.h"
#include "headless/HeadlessRunner.h"

namespace robustness {

namespace {

constexpr long kDefaultFrames = 100000;  // SKETCH_SOAK_FRAMES for the long soak
constexpr engine::Size kWindow{1280, 720};
constexpr float kDesignWidth = 1920.0f;
// Far above what the busiest scene holds; a leak of nodes passes it within minutes of play.
constexpr long kMostLiveNodes = 3000;
constexpr long kWarmUpFrames = 20000;  // every kind of scenery and menu has been seen by then
constexpr long kMostResidentGrowthKiB = 8 * 1024;
constexpr int kAllEventsBestScore = 165;
// AddressSanitizer keeps freed memory in quarantine, so resident memory grows there by
// design; its leak checker watches memory instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// Buttons of every screen, in design pixels from the lower left, so that taps reach the
// menus often and not only by chance.
constexpr engine::Vec2 kButtons[] = {
    {960, 280},                                                        // start
    {1700, 220},  {1700, 220}, {1700, 220}, {1700, 220}, {1700, 220},  // ball button, the most used
    {1840, 1000},                                                      // pause
    {660, 630},   {660, 630},  {660, 500},  {660, 380},                // resume (twice), leaderboard, achievements
    {1050, 630},  {1050, 500}, {1050, 380},                            // music, sound effects, reset
    {800, 490},   {1120, 490},                                         // reset menu: reset, cancel
    {810, 490},   {1110, 490},                                         // exit menu: exit, cancel
    {946, 540},   {946, 540},                                          // retry
};

long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Draws the next input from a fixed seed, so that a failing run can be repeated.
class RandomPlayer {
public:
    explicit RandomPlayer(engine::HeadlessRunner& runner) : runner_(runner), rng_(20240601u) {}

    void playOneFrame() {
        if (backgroundFrames_ > 0 && --backgroundFrames_ == 0) {
            runner_.foreground();
        }
        const float roll = chance_(rng_);
        if (touching_) {
            continueTouch(roll);
        } else if (roll < 0.025f) {
            press(anywhere());
        } else if (roll < 0.05f) {
            press(button());
        } else if (roll < 0.051f) {
            runner_.backKey();
        } else if (roll < 0.0515f && backgroundFrames_ == 0) {
            runner_.background();
            backgroundFrames_ = 1 + static_cast<int>(chance_(rng_) * 120);
        }
        runner_.step(1);
    }

private:
    void continueTouch(float roll) {
        if (roll < 0.08f) {
            at_ = roll < 0.01f ? anywhere() : engine::Vec2{at_.x + spread(), at_.y + spread()};
            runner_.touchMove(at_);
        } else if (roll < 0.12f) {
            runner_.touchUp(at_);
            touching_ = false;
        }
    }

    void press(engine::Vec2 at) {
        at_ = at;
        runner_.touchDown(at_);
        touching_ = true;
    }

    engine::Vec2 anywhere() { return {chance_(rng_) * kWindow.width, chance_(rng_) * kWindow.height}; }
    engine::Vec2 button() {
        const engine::Vec2 design =
            kButtons[std::uniform_int_distribution<std::size_t>(0, std::size(kButtons) - 1)(rng_)];
        const float scale = kWindow.width / kDesignWidth;
        return {design.x * scale, design.y * scale};
    }
    float spread() { return (chance_(rng_) - 0.5f) * 40.0f; }

    engine::HeadlessRunner& runner_;
    std::mt19937 rng_;
    std::uniform_real_distribution<float> chance_{0.0f, 1.0f};
    bool touching_ = false;
    engine::Vec2 at_;
    int backgroundFrames_ = 0;
};

TEST(RandomPlayTest, LongRandomPlayKeepsNodesBoundedAndMemoryFlat) {
    const long frames = environmentNumber("SKETCH_SOAK_FRAMES", kDefaultFrames);
    TemporaryFolder folder(kFolderStem);
    // Every scenery event reached, so that birds, cat, spectators and clouds take part.
    std::filesystem::create_directories(folder.path() / "data");
    writeFile(folder.path() / "data" / "store.xml", "<store><entry key=\"bestscore\" type=\"int\" value=\"" +
                                                        std::to_string(kAllEventsBestScore) + "\"/></store>\n");
    engine::RunOptions options;
    options.createApplication = createApplication;
    options.windowSize = kWindow;
    options.assetRoot = SKETCH_ASSETS_DIR;
    options.dataDir = (folder.path() / "data").string();
    options.mute = true;
    options.seed = 7;
    options.skipDrawing = true;
    engine::setLogQuiet(true);
    auto runner = std::make_unique<engine::HeadlessRunner>(options);
    runner->launch();
    RandomPlayer player(*runner);

    long mostNodes = 0;
    long residentAfterWarmUp = 0;
    for (long frame = 0; frame < frames; ++frame) {
        player.playOneFrame();
        mostNodes = std::max(mostNodes, engine::Node::liveCount());
        if (frame + 1 == std::min(kWarmUpFrames, frames / 2)) {
            residentAfterWarmUp = residentKiB();
        }
    }
    const long residentGrowth = residentKiB() - residentAfterWarmUp;
    std::printf("%ld frames: at most %ld live nodes, resident memory %+ld KiB after warm-up, %zu trace lines\n", frames,
                mostNodes, residentGrowth, runner->traceLines().size());
    RecordProperty("frames", static_cast<int>(frames));
    RecordProperty("mostLiveNodes", static_cast<int>(mostNodes));
    RecordProperty("residentGrowthKiB", static_cast<int>(residentGrowth));
    EXPECT_LE(mostNodes, kMostLiveNodes);
    if (!kAddressSanitizer) {
        EXPECT_LE(residentGrowth, kMostResidentGrowthKiB);
    }
    runner.reset();
}

}  // namespace

}  // namespace robustness
