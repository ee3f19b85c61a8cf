#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/Engine.h"
#include "headless/HeadlessRunner.h"
#include "support/FileText.h"
#include "support/TemporaryFolder.h"

namespace game_test {

using test_support::readFile;

struct GameOptions {
    engine::Size windowSize{1920.0f, 1080.0f};
    // Entries written into DIR/store.xml before launch, e.g.
    // R"(<entry key="bestscore" type="int" value="15"/>)"; none: no store file at all.
    std::optional<std::string> storeEntries;
    std::string language = "en";
    std::optional<std::uint32_t> seed = 1;
    // Most tests look at the scene and the trace only; drawing costs time.
    bool skipDrawing = true;
};

// A whole game, headless, in a fresh temporary data folder. Singletons live for the
// process, so a test launches one game at most (ctest runs every case in its own process).
class GameTest : public ::testing::Test {
public:
    // "1920x1080": a test-name suffix for a window size.
    static std::string windowName(engine::Size window);

protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the store (when asked), builds the runner, launches the game and runs its first
    // frame, in which the logo scene becomes the running scene.
    void launch(const GameOptions& options = {});
    // Runs the 4 s logo until the game scene with its start layer is up.
    void runLogo();
    // Waits for the start button's fly-in, taps it, and runs until the play layers exist.
    void tapStartAndWaitForPlay();
    // launch + runLogo + tapStartAndWaitForPlay.
    void startPlay(const GameOptions& options = {});

    engine::HeadlessRunner& runner() { return *runner_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    std::filesystem::path storePath() const { return dataDir_ / "store.xml"; }

    // A design point in the game's frame (the window itself unless its shape is beyond
    // 5:4 to 16:9), and a frame point where it shows in the window, for the runner's touches.
    engine::Vec2 designPoint(float x, float y) const;
    static engine::Vec2 inWindow(engine::Vec2 framePoint);
    // Runs frames until `condition` holds, at most `seconds`; true when it held.
    template <class Condition>
    bool runUntil(Condition condition, float seconds);

    // Trace lines (JSON text) that contain every one of the given fragments.
    std::vector<std::string> traceLinesWith(std::initializer_list<std::string_view> fragments) const;
    std::size_t countTraceWith(std::initializer_list<std::string_view> fragments) const;
    // Trace lines from index `from` on (remember traceSize() before an action).
    std::size_t traceSize() const;
    std::vector<std::string> traceSince(std::size_t from) const;

    // A direct child of the running scene with that name, or null.
    static engine::Node* sceneChild(const std::string& name);
    // Any node of the running scene with that name, or null.
    static engine::Node* findNode(const std::string& name);

    static constexpr float kLogoSeconds = 4.0f;
    static constexpr float kStartFlyInSeconds = 1.0f;
    static constexpr float kPlayLayersDelaySeconds = 0.8f;

private:
    std::optional<test_support::TemporaryFolder> temporary_;
    std::filesystem::path tempDir_;
    std::filesystem::path dataDir_;
    engine::Size frameSize_{1920.0f, 1080.0f};
    std::unique_ptr<engine::HeadlessRunner> runner_;
};

template <class Condition>
bool GameTest::runUntil(Condition condition, float seconds) {
    const int frames = static_cast<int>(seconds * 60.0f) + 1;
    for (int i = 0; i < frames; ++i) {
        if (condition()) {
            return true;
        }
        runner_->step(1);
    }
    return condition();
}

}  // namespace game_test
