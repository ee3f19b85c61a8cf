/*
 * Supplies the gestures, sprite lookups and menu shortcuts that the menu tests are written with.
 * Buttons are found by the frame name of their picture in the running scene, and a gesture goes to
 * the runner at that point, followed by one frame in which the game reacts. The larger helpers
 * chain such gestures and end in a fatal assertion, which leaves only the helper, so a caller that
 * must not go on has to check HasFatalFailure(). The free functions at the end build launch
 * options and store entries.
 */
#include "MenuTest.h"

#include "Layers/UIButtonBall.h"

namespace menus_test {

namespace {
constexpr float kDesignWidth = 1920.0f;
constexpr float kPauseButtonInsetDesign = 80.0f;
constexpr float kMissHoldSeconds = 0.25f;   // the gauge has barely started: a miss
constexpr float kThrowCycleSeconds = 5.0f;  // throw, ring, pass and catch
constexpr float kGameOverSeconds = 6.0f;
constexpr float kFlyInSeconds = 1.1f;

// Depth-first search that tests the node before its children and returns the first match, so of
// two sprites with the same frame the earlier in child order wins. The node must not be null.
engine::Sprite* findSprite(engine::Node* node, const std::string& frame) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node); sprite && sprite->getFrameName() == frame) {
        return sprite;
    }
    for (engine::Node* child : node->getChildren()) {
        if (engine::Sprite* found = findSprite(child, frame)) {
            return found;
        }
    }
    return nullptr;
}
}  // namespace

// Window width over design width: 1280 / 1920 gives about 0.667. It is computed at each call and
// so follows the window the test launched with.
float MenuTest::xScale() { return engine::Director::instance().getWinSize().width / kDesignWidth; }

engine::Sprite* MenuTest::sprite(const std::string& frame) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    return scene ? findSprite(scene, frame) : nullptr;
}

engine::Vec2 MenuTest::at(const std::string& frame) {
    engine::Sprite* found = sprite(frame);
    EXPECT_NE(found, nullptr) << frame << " is not on screen";
    // A fatal assertion needs a void function, so the failure is recorded and a point far outside
    // the window is returned, where a following tap meets no button.
    return found ? found->getWorldAnchorPosition() : engine::Vec2{-1000.0f, -1000.0f};
}

std::vector<engine::Sprite*> MenuTest::smokePuffs() {
    std::vector<engine::Sprite*> puffs;
    if (engine::Scene* scene = engine::Director::instance().getRunningScene()) {
        // Looks at direct children of the scene only, unlike findSprite(), and matches a prefix
        // because the frame name changes as the puff plays.
        for (engine::Node* child : scene->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getFrameName().starts_with("smoke_")) {
                puffs.push_back(sprite);
            }
        }
    }
    return puffs;
}

void MenuTest::down(engine::Vec2 p) {
    runner().touchDown(inWindow(p));
    runner().step(1);
}

void MenuTest::move(engine::Vec2 p) {
    runner().touchMove(inWindow(p));
    runner().step(1);
}

void MenuTest::up(engine::Vec2 p) {
    runner().touchUp(inWindow(p));
    runner().step(1);
}

void MenuTest::tapAt(engine::Vec2 p) {
    down(p);
    up(p);
}

void MenuTest::openPauseMenu() {
    const engine::Size window = engine::Director::instance().getWinSize();
    // The inset is scaled by the width on both axes: a 1280 by 720 window gives 80 * 0.667 = 53.3,
    // so the tap lands at about (1226.7, 666.7).
    const float inset = kPauseButtonInsetDesign * xScale();
    tapAt({window.width - inset, window.height - inset});
    ASSERT_NE(findNode("LayerPauseMenu"), nullptr) << "the pause button opened no menu";
}

void MenuTest::openResetMenu() {
    openPauseMenu();
    tapOn("btn_reset_01@1920.png");
    ASSERT_NE(findNode("LayerResetMenu"), nullptr) << "the reset button opened no confirmation";
}

void MenuTest::openExitMenu() {
    runner().backKey();
    runner().step(1);
    ASSERT_NE(findNode("LayerExitMenu"), nullptr) << "the back key opened no exit menu";
}

void MenuTest::loseAllLives() {
    UIButtonBall* ball = UIButtonBall::getInstance();
    for (int miss = 0; miss < 3; ++miss) {
        // A press while the gate is shut or a throw is under way would not count as a miss, so
        // each round first waits for the ball button to be ready.
        ASSERT_TRUE(
            runUntil([ball] { return ball->getIsTouchable() && !ball->getIsShootingInUI(); }, kThrowCycleSeconds))
            << "the ball button never became ready for throw " << miss + 1;
        down(ballButton());
        runner().runSeconds(kMissHoldSeconds);
        up(ballButton());
    }
    ASSERT_TRUE(runUntil([] { return sceneChild("LayerGameOver") != nullptr; }, kGameOverSeconds))
        << "three misses did not end the game";
}

void MenuTest::waitForRetryButton() { runner().runSeconds(kFlyInSeconds); }

void MenuTest::retry() {
    // Waits even if the caller already has; a second wait does no harm, while a tap during the
    // fly-in would be ignored.
    waitForRetryButton();
    tapOn("game_retry_01@1920.png");
    ASSERT_EQ(sceneChild("LayerGameOver"), nullptr) << "the retry button did not close the overlay";
}

game_test::GameOptions withWindow(engine::Size size) {
    game_test::GameOptions options;
    options.windowSize = size;
    return options;
}

game_test::GameOptions withLanguage(const std::string& language) {
    game_test::GameOptions options;
    options.language = language;
    return options;
}

game_test::GameOptions withStore(const std::string& entries) {
    game_test::GameOptions options;
    options.storeEntries = entries;
    return options;
}

// The key goes into the entry as it is, so it must not contain quotes or other characters special
// to XML.
std::string intEntry(const std::string& key, int value) {
    return "<entry key=\"" + key + "\" type=\"int\" value=\"" + std::to_string(value) + "\"/>";
}

std::string boolEntry(const std::string& key, bool value) {
    return "<entry key=\"" + key + "\" type=\"bool\" value=\"" + (value ? "true" : "false") + "\"/>";
}

}  // namespace menus_test
