#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "GameTest.h"

namespace menus_test {

// Design points of the 1920-wide screen.
constexpr engine::Vec2 kBallButtonDesign{1700.0f, 220.0f};
constexpr engine::Vec2 kOffEveryButtonDesign{30.0f, 540.0f};

// A whole game driven through the engine's own touch and key input, with helpers that
// find the overlays' buttons by their pictures.
class MenuTest : public game_test::GameTest {
public:
    // The tables of cases drive the game from plain functions.
    using GameTest::designPoint;
    using GameTest::findNode;
    using GameTest::launch;
    using GameTest::runLogo;
    using GameTest::runner;
    using GameTest::sceneChild;
    using GameTest::startPlay;

    static float xScale();
    // The sprite of the running scene that shows `frame`, or null.
    static engine::Sprite* sprite(const std::string& frame);
    // Where that sprite's anchor is in the window; fails the test when it is absent.
    static engine::Vec2 at(const std::string& frame);
    static bool paused() { return engine::Director::instance().isPaused(); }
    // Smoke puff pictures on the running scene.
    static std::vector<engine::Sprite*> smokePuffs();

    engine::Vec2 offEveryButton() const { return designPoint(kOffEveryButtonDesign.x, kOffEveryButtonDesign.y); }
    engine::Vec2 ballButton() const { return designPoint(kBallButtonDesign.x, kBallButtonDesign.y); }

    // Each gesture is followed by one frame.
    void down(engine::Vec2 p);
    void move(engine::Vec2 p);
    void up(engine::Vec2 p);
    void tapAt(engine::Vec2 p);
    void tapOn(const std::string& frame) { tapAt(at(frame)); }

    void openPauseMenu();
    void openResetMenu();
    void openExitMenu();
    // Three throws released from an almost empty gauge, each a miss; returns as soon as
    // the game-over layer is up (its retry button is still flying in).
    void loseAllLives();
    void waitForRetryButton();
    // Waits for the retry button and taps it.
    void retry();

    std::size_t sounds(std::string_view file) const { return countTraceWith({"\"ev\":\"sfx\"", file}); }
    std::size_t buttonSounds() const { return sounds("sfx_buttontouch.mp3"); }
    std::size_t hostCalls(std::string_view call) const {
        return countTraceWith({"\"ev\":\"host\"", "\"" + std::string(call) + "\""});
    }
};

game_test::GameOptions withWindow(engine::Size size);
game_test::GameOptions withLanguage(const std::string& language);
game_test::GameOptions withStore(const std::string& entries);

// Store entries for GameOptions::storeEntries.
std::string intEntry(const std::string& key, int value);
std::string boolEntry(const std::string& key, bool value);

}  // namespace menus_test
