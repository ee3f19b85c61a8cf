/*
 * Runs three table-driven checks over the buttons of the game's overlays: how a button looks and
 * acts as the finger moves, that a closed gate ignores touches, and how far the touch area reaches
 * in a narrow window. A table row names a function that brings the overlay up, the frame by which
 * the button is found and the result to expect. The test body calls that function first, stops if
 * it failed fatally, and only then looks up sprites, since they do not exist earlier. Rows hold
 * plain function pointers, so their lambdas must not capture; what they need comes through the
 * MenuTest argument.
 */
#include <gtest/gtest.h>

#include "Layers/UIButtonPause.h"
#include "MenuTest.h"

namespace {

using engine::Vec2;
using menus_test::MenuTest;

using Step = void (*)(MenuTest&);
using Check = bool (*)(MenuTest&);

// One button of one overlay and what its release does.
struct ButtonCase {
    // Becomes the last part of the test's name, so it must be made of letters and digits and be
    // unique within its table.
    const char* name;
    Step bringUp;
    const char* frame;
    // Multiplies the normal scale and does not replace it: with xScale 0.667 a factor of 1.2 draws
    // the held button at 0.8.
    float heldFactor;
    // Evaluated twice, after the release off the button and after the tap on it, so it must be
    // false in the state bringUp leaves and true once the button has acted.
    Check acted;
    bool soundInside;        // the button sound at a release on the button
    bool soundOutside;       // ... and at a release off it
    bool staysHeld;          // still drawn enlarged after its action
    const char* frameAfter;  // the button's picture after its action (a switch changes it)
};

std::string caseName(const testing::TestParamInfo<ButtonCase>& info) { return info.param.name; }
// Without this overload GoogleTest would print the row as raw bytes in its messages.
void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.frame; }

void startScreen(MenuTest& t) {
    t.launch();
    t.runLogo();
    // The start button ignores touches during its fly-in, so the screen counts as ready only after
    // it.
    t.runner().runSeconds(1.1f);
}
void play(MenuTest& t) { t.startPlay(); }
void gameOver(MenuTest& t) {
    t.startPlay();
    t.loseAllLives();
    t.waitForRetryButton();
}
void pauseMenu(MenuTest& t) {
    t.startPlay();
    t.openPauseMenu();
}
void resetMenu(MenuTest& t) {
    t.startPlay();
    t.openResetMenu();
}
void exitMenu(MenuTest& t) {
    t.startPlay();
    t.openExitMenu();
}

bool hasNode(const char* name) { return MenuTest::findNode(name) != nullptr; }

class OverlayButtonTest : public MenuTest, public testing::WithParamInterface<ButtonCase> {};

// One gesture slides off, back on and off again before the release, which must do nothing; a plain
// tap then must act. The order matters, because the tap may close the overlay and take the button
// with it.
TEST_P(OverlayButtonTest, HeldLookFollowsTheFingerAndOnlyAReleaseOnTheButtonActs) {
    const ButtonCase& c = GetParam();
    c.bringUp(*this);
    ASSERT_FALSE(HasFatalFailure());
    engine::Sprite* button = sprite(c.frame);
    ASSERT_NE(button, nullptr);
    // Taken once while the button is known to exist and used for both gestures.
    const Vec2 centre = button->getWorldAnchorPosition();
    const float normal = xScale();
    const float held = xScale() * c.heldFactor;

    down(centre);
    EXPECT_FLOAT_EQ(button->getScaleX(), held) << "pressed";
    move(offEveryButton());
    EXPECT_FLOAT_EQ(button->getScaleX(), normal) << "slid off";
    move(centre);
    EXPECT_FLOAT_EQ(button->getScaleX(), held) << "slid back";
    move(offEveryButton());
    // Counted after the press and the slides, so the difference holds just what the release itself
    // plays.
    const std::size_t soundsBeforeOutside = buttonSounds();
    up(offEveryButton());
    EXPECT_FLOAT_EQ(button->getScaleX(), normal) << "released off the button";
    EXPECT_FALSE(c.acted(*this)) << "released off the button";
    EXPECT_EQ(buttonSounds() - soundsBeforeOutside, c.soundOutside ? 1u : 0u);

    const std::size_t soundsBeforeInside = buttonSounds();
    // The count spans the whole tap, so press and release together may play at most one button
    // sound.
    tapAt(centre);
    EXPECT_TRUE(c.acted(*this)) << "released on the button";
    EXPECT_EQ(buttonSounds() - soundsBeforeInside, c.soundInside ? 1u : 0u);
    // The layer may be gone with its pictures; look the button up again.
    if (engine::Sprite* after = sprite(c.frameAfter)) {
        EXPECT_FLOAT_EQ(after->getScaleX(), c.staysHeld ? held : normal);
    }
}

const ButtonCase kStartLayer[] = {
    {"Start", startScreen, "game_start_01@1920.png", 1.1f, [](MenuTest&) { return !hasNode("LayerStart"); }, true,
     false, false, "game_start_01@1920.png"},
};
// Each table is its own instantiation, so the names Reset and Cancel can occur in more than one of
// them without clashing.
INSTANTIATE_TEST_SUITE_P(StartLayer, OverlayButtonTest, testing::ValuesIn(kStartLayer), caseName);

const ButtonCase kGameOverLayer[] = {
    {"Retry", gameOver, "game_retry_01@1920.png", 1.1f, [](MenuTest&) { return !hasNode("LayerGameOver"); }, true,
     false, false, "game_retry_01@1920.png"},
};
INSTANTIATE_TEST_SUITE_P(GameOverLayer, OverlayButtonTest, testing::ValuesIn(kGameOverLayer), caseName);

// The one row that expects the button sound at a release off the button as well, although no menu
// opens then.
const ButtonCase kPauseButtonLayer[] = {
    {"Pause", play, "btn_pause_01@1920.png", 1.2f, [](MenuTest&) { return hasNode("LayerPauseMenu"); }, true, true,
     false, "btn_pause_01@1920.png"},
};
INSTANTIATE_TEST_SUITE_P(PauseButtonLayer, OverlayButtonTest, testing::ValuesIn(kPauseButtonLayer), caseName);

// Rank and Achievement leave the menu open, so their checks ask for exactly one host call and the
// layer still present. Play must both remove the layer and resume the game.
const ButtonCase kPauseMenu[] = {
    {"Play", pauseMenu, "btn_play_01@1920.png", 1.2f,
     [](MenuTest&) { return !hasNode("LayerPauseMenu") && !MenuTest::paused(); }, true, false, false,
     "btn_play_01@1920.png"},
    {"Rank", pauseMenu, "btn_rank_01@1920.png", 1.2f,
     [](MenuTest& t) { return t.hostCalls("showLeaderboardRank") == 1 && hasNode("LayerPauseMenu"); }, true, false,
     false, "btn_rank_01@1920.png"},
    {"Achievement", pauseMenu, "btn_achievement_01@1920.png", 1.2f,
     [](MenuTest& t) { return t.hostCalls("showAchievement") == 1 && hasNode("LayerPauseMenu"); }, true, false, false,
     "btn_achievement_01@1920.png"},
    {"Music", pauseMenu, "btn_sound_01@1920.png", 1.2f,
     [](MenuTest&) { return MenuTest::sprite("btn_sound_02@1920.png") != nullptr; }, true, false, false,
     "btn_sound_02@1920.png"},
    {"SoundEffects", pauseMenu, "btn_sfx_01@1920.png", 1.2f,
     [](MenuTest&) { return MenuTest::sprite("btn_sfx_02@1920.png") != nullptr; }, true, false, false,
     "btn_sfx_02@1920.png"},
    {"Reset", pauseMenu, "btn_reset_01@1920.png", 1.2f, [](MenuTest&) { return hasNode("LayerResetMenu"); }, true,
     false, false, "btn_reset_01@1920.png"},
};
INSTANTIATE_TEST_SUITE_P(PauseMenu, OverlayButtonTest, testing::ValuesIn(kPauseMenu), caseName);

// Reset closes both menus and resumes the game, whereas Cancel goes back one level: the pause menu
// remains and the game stays paused.
const ButtonCase kResetMenu[] = {
    {"Reset", resetMenu, "rs_btn_reset@1920.png", 1.2f,
     [](MenuTest&) { return !hasNode("LayerResetMenu") && !hasNode("LayerPauseMenu") && !MenuTest::paused(); }, true,
     false, false, "rs_btn_reset@1920.png"},
    {"Cancel", resetMenu, "rs_btn_cancel@1920.png", 1.2f,
     [](MenuTest&) { return !hasNode("LayerResetMenu") && hasNode("LayerPauseMenu") && MenuTest::paused(); }, true,
     false, false, "rs_btn_cancel@1920.png"},
};
INSTANTIATE_TEST_SUITE_P(ResetMenu, OverlayButtonTest, testing::ValuesIn(kResetMenu), caseName);

// Exit hands over to the host through finishGame and leaves the menu open, the game paused and the
// button drawn enlarged. Neither button plays the button sound.
const ButtonCase kExitMenu[] = {
    {"Exit", exitMenu, "exit_btn_ex_01@1920.png", 1.1f,
     [](MenuTest& t) { return t.hostCalls("finishGame") == 1 && hasNode("LayerExitMenu") && MenuTest::paused(); },
     false, false, true, "exit_btn_ex_01@1920.png"},
    {"Cancel", exitMenu, "exit_btn_ca_01@1920.png", 1.1f,
     [](MenuTest&) { return !hasNode("LayerExitMenu") && !MenuTest::paused(); }, false, false, false,
     "exit_btn_ca_01@1920.png"},
};
INSTANTIATE_TEST_SUITE_P(ExitMenu, OverlayButtonTest, testing::ValuesIn(kExitMenu), caseName);

// A button behind a closed gate: a touch on it is not claimed and does nothing.
struct GateCase {
    const char* name;
    Step bringUp;
    const char* frame;
    // Called after bringUp, so it may look up a sprite. The two fly-in rows return a fixed design
    // point instead, because their picture is still moving.
    Vec2 (*target)(MenuTest&);  // where the finger goes
    // Must stay false throughout, so it describes the change that a wrongly accepted touch would
    // cause.
    Check acted;
};

std::string gateName(const testing::TestParamInfo<GateCase>& info) { return info.param.name; }
void PrintTo(const GateCase& c, std::ostream* out) { *out << c.frame; }

Vec2 onFrame(const char* frame) { return MenuTest::at(frame); }

class ClosedGateTest : public MenuTest, public testing::WithParamInterface<GateCase> {};

TEST_P(ClosedGateTest, TouchOnTheButtonIsIgnored) {
    const GateCase& c = GetParam();
    c.bringUp(*this);
    ASSERT_FALSE(HasFatalFailure());
    const Vec2 target = c.target(*this);
    const std::size_t soundsBefore = buttonSounds();
    down(target);
    // The look is checked only if the picture is in the scene; the checks on action and sound
    // apply either way.
    if (engine::Sprite* button = sprite(c.frame)) {
        EXPECT_FLOAT_EQ(button->getScaleX(), xScale()) << "a closed gate shows no press";
    }
    up(target);
    // Longer than the 1.1 s fly-in, so a touch that was stored and carried out once the gate
    // opened would be noticed too.
    runner().runSeconds(1.2f);
    EXPECT_FALSE(c.acted(*this));
    EXPECT_EQ(buttonSounds(), soundsBefore);
}

// The first two rows stop short of the fly-in wait that startScreen and gameOver include. In the
// pause menu row a menu is already open, so the sign of a wrong reaction is that its pointer has
// become null.
const GateCase kClosedGates[] = {
    {"StartButtonDuringItsFlyIn",
     [](MenuTest& t) {
         t.launch();
         t.runLogo();
     },
     "game_start_01@1920.png", [](MenuTest& t) { return t.designPoint(960.0f, 280.0f); },
     [](MenuTest&) { return !hasNode("LayerStart"); }},
    {"RetryButtonDuringItsFlyIn",
     [](MenuTest& t) {
         t.startPlay();
         t.loseAllLives();
     },
     "game_retry_01@1920.png", [](MenuTest& t) { return t.designPoint(960.0f, 540.0f); },
     [](MenuTest&) { return !hasNode("LayerGameOver"); }},
    {"PauseButtonWhileThePauseMenuIsOpen", pauseMenu, "btn_pause_01@1920.png",
     [](MenuTest&) { return onFrame("btn_pause_01@1920.png"); },
     [](MenuTest&) { return UIButtonPause::getInstance()->getPauseMenuInstance() == nullptr; }},
    {"PauseButtonDuringGameOver", gameOver, "btn_pause_01@1920.png",
     [](MenuTest&) { return onFrame("btn_pause_01@1920.png"); }, [](MenuTest&) { return hasNode("LayerPauseMenu"); }},
    {"PauseMenuButtonWhileTheResetMenuIsOpen", resetMenu, "btn_rank_01@1920.png",
     [](MenuTest&) { return onFrame("btn_rank_01@1920.png"); },
     [](MenuTest& t) { return t.hostCalls("showLeaderboardRank") > 0; }},
};
INSTANTIATE_TEST_SUITE_P(Overlays, ClosedGateTest, testing::ValuesIn(kClosedGates), gateName);

// Squares and rectangles take the picture's own size before scaling: on a window narrower
// than the design screen they reach beyond the drawn button.
struct ReachCase {
    const char* name;
    Step bringUp;
    const char* frame;
    float heldFactor;
    float side;  // -1: probe the left edge, +1: the right edge (away from other buttons)
};

std::string reachName(const testing::TestParamInfo<ReachCase>& info) { return info.param.name; }
void PrintTo(const ReachCase& c, std::ostream* out) { *out << c.frame; }

class NarrowWindowReachTest : public MenuTest, public testing::WithParamInterface<ReachCase> {};

TEST_P(NarrowWindowReachTest, TouchAreaIsThePicturesOwnSize) {
    const ReachCase& c = GetParam();
    c.bringUp(*this);
    ASSERT_FALSE(HasFatalFailure());
    engine::Sprite* button = sprite(c.frame);
    ASSERT_NE(button, nullptr);
    const Vec2 centre = button->getWorldAnchorPosition();
    // Half the unscaled width. For a picture 200 wide in a 1280 window this is 100, while the
    // drawn half is about 66.7: a press 99 from the centre must be claimed, one at 101 must not.
    const float ownHalf = button->getContentSize().width / 2;
    // The margin of 2 keeps the inner probe, at ownHalf - 1, beyond the drawn edge; otherwise it
    // could not tell the two sizes apart.
    ASSERT_LT(ownHalf * xScale(), ownHalf - 2) << "the drawn button must be narrower than its touch area";

    down({centre.x + c.side * (ownHalf - 1), centre.y});
    EXPECT_FLOAT_EQ(button->getScaleX(), xScale() * c.heldFactor) << "inside the own size, beyond the drawn edge";
    // Released away from the button so that it does not act and the overlay is still there for the
    // second probe.
    move(offEveryButton());
    up(offEveryButton());

    down({centre.x + c.side * (ownHalf + 1), centre.y});
    EXPECT_FLOAT_EQ(button->getScaleX(), xScale()) << "just beyond the own size";
    up({centre.x + c.side * (ownHalf + 1), centre.y});
}

// A width of 1280 makes xScale two thirds, which opens the gap between drawn size and touch area
// that the test needs.
void narrowPlay(MenuTest& t) { t.startPlay(menus_test::withWindow({1280.0f, 720.0f})); }

// Rows with a menu call narrowPlay first, because the window size is fixed at launch and the menu
// helpers work out their tap points from it.
const ReachCase kReach[] = {
    {"PauseButton", narrowPlay, "btn_pause_01@1920.png", 1.2f, -1.0f},
    {"PauseMenuMusic",
     [](MenuTest& t) {
         narrowPlay(t);
         t.openPauseMenu();
     },
     "btn_sound_01@1920.png", 1.2f, +1.0f},
    {"ResetMenuCancel",
     [](MenuTest& t) {
         narrowPlay(t);
         t.openResetMenu();
     },
     "rs_btn_cancel@1920.png", 1.2f, +1.0f},
    {"ExitMenuCancel",
     [](MenuTest& t) {
         narrowPlay(t);
         t.openExitMenu();
     },
     "exit_btn_ca_01@1920.png", 1.1f, +1.0f},
};
INSTANTIATE_TEST_SUITE_P(Overlays, NarrowWindowReachTest, testing::ValuesIn(kReach), reachName);

}  // namespace
