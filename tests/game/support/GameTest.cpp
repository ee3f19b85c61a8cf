/*
 * Drives one whole game headless for a test. SetUp makes a fresh temporary folder, launch builds
 * the runner on it and steps the first frame, and the later stages step frames until a named child
 * of the running scene shows that the next stage is up. launch has to come before anything that
 * uses the runner or the trace, because SetUp leaves runner_ null. Node lookups go through the
 * Director singleton, while the trace helpers filter the runner's lines by plain text.
 */
#include "GameTest.h"

#include <fstream>

#include "App/StartHook.h"

namespace game_test {

namespace {

constexpr float kDesignWidth = 1920.0f;
constexpr engine::Vec2 kStartButtonDesign{960.0f, 280.0f};
// Slack for the frames in which an action's last step or a scene switch lands.
constexpr float kSlackSeconds = 0.1f;

// An empty fragment list matches every line, so countTraceWith({}) equals traceSize().
bool containsAll(const std::string& line, std::initializer_list<std::string_view> fragments) {
    for (std::string_view fragment : fragments) {
        if (line.find(fragment) == std::string::npos) {
            return false;
        }
    }
    return true;
}

// Depth first, testing the node itself before its children, so the scene can be its own match and
// the first of several equal names in child order wins.
engine::Node* findBelow(engine::Node* node, const std::string& name) {
    if (node->getName() == name) {
        return node;
    }
    for (engine::Node* child : node->getChildren()) {
        if (engine::Node* found = findBelow(child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void GameTest::SetUp() {
    tempDir_ = temporary_.emplace("sketch-hoops-test").path();
    dataDir_ = tempDir_ / "data";
    std::filesystem::create_directories(dataDir_);
}

void GameTest::TearDown() {
    // The runner goes before the folder object, since the data and trace paths it was given lie in
    // that folder.
    runner_.reset();
    temporary_.reset();
}

void GameTest::launch(const GameOptions& options) {
    if (options.storeEntries) {
        std::ofstream store(storePath());
        // The entries are pasted in as they are, so they must already be valid XML elements.
        store << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<store>\n" << *options.storeEntries << "\n</store>\n";
    }
    engine::RunOptions run;
    run.createApplication = createApplication;
    run.windowSize = options.windowSize;
    run.assetRoot = SKETCH_TEST_ASSETS_DIR;
    run.dataDir = dataDir_.string();
    run.language = options.language;
    run.mute = true;
    run.seed = options.seed;
    run.tracePath = (tempDir_ / "trace.jsonl").string();
    run.skipDrawing = options.skipDrawing;
    runner_ = std::make_unique<engine::HeadlessRunner>(run);
    // designPoint scales by this size, so it is read as soon as the runner exists; until then the
    // member holds its 1920x1080 default.
    frameSize_ = engine::Director::instance().getWinSize();
    runner_->launch();
    runner_->step(1);
}

void GameTest::runLogo() {
    ASSERT_TRUE(runUntil([] { return sceneChild("MainGameScene") != nullptr; }, kLogoSeconds + kSlackSeconds))
        << "the game scene did not replace the logo";
}

void GameTest::tapStartAndWaitForPlay() {
    // The tap below aims at a fixed design point, so the button must have finished its fly-in: 1.0
    // s plus 0.1 s of slack.
    runner_->runSeconds(kStartFlyInSeconds + kSlackSeconds);
    runner_->tap(inWindow(designPoint(kStartButtonDesign.x, kStartButtonDesign.y)));
    ASSERT_TRUE(
        runUntil([] { return sceneChild("UIButtonPause") != nullptr; }, kPlayLayersDelaySeconds + kSlackSeconds))
        << "the play layers did not appear after the start button was tapped";
}

void GameTest::startPlay(const GameOptions& options) {
    launch(options);
    runLogo();
    tapStartAndWaitForPlay();
}

// Both axes scale by the width alone. In a frame 1280 wide the factor is 2/3, so the start button
// at (960, 280) lands near (640, 186.7).
engine::Vec2 GameTest::designPoint(float x, float y) const {
    const float factor = frameSize_.width / kDesignWidth;
    return {x * factor, y * factor};
}

engine::Vec2 GameTest::inWindow(engine::Vec2 framePoint) {
    return engine::Director::instance().getFrameTransform().toWindow(framePoint);
}

std::vector<std::string> GameTest::traceLinesWith(std::initializer_list<std::string_view> fragments) const {
    std::vector<std::string> lines;
    for (const std::string& line : runner_->traceLines()) {
        if (containsAll(line, fragments)) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::size_t GameTest::countTraceWith(std::initializer_list<std::string_view> fragments) const {
    return traceLinesWith(fragments).size();
}

std::size_t GameTest::traceSize() const { return runner_->traceLines().size(); }

std::vector<std::string> GameTest::traceSince(std::size_t from) const {
    const std::vector<std::string> all = runner_->traceLines();
    // Without this check an index beyond the end would form an invalid iterator below.
    if (from >= all.size()) {
        return {};
    }
    return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
}

engine::Node* GameTest::sceneChild(const std::string& name) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) {
        return nullptr;
    }
    for (engine::Node* child : scene->getChildren()) {
        if (child->getName() == name) {
            return child;
        }
    }
    return nullptr;
}

engine::Node* GameTest::findNode(const std::string& name) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    return scene ? findBelow(scene, name) : nullptr;
}

std::string GameTest::windowName(engine::Size window) {
    return std::to_string(static_cast<int>(window.width)) + "x" + std::to_string(static_cast<int>(window.height));
}

}  // namespace game_test
