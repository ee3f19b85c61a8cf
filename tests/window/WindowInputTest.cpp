/*
 * Checks how WindowInput turns SDL mouse, finger, keyboard and gamepad events into the touches and
 * key releases a game receives. Small helpers build bare SDL events to feed to handle(), and a
 * RecordingGame on the same dispatcher writes down what it is delivered as lines of text. The
 * parameterised suites compare that whole log with the expected one, so an extra, absent or
 * misplaced delivery fails. The single tests cover the returned requests and a cancelled touch.
 * Listeners have to be registered before the first event is handled, or its delivery goes
 * unrecorded.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "sdl/WindowInput.h"

namespace {

using engine::PointerSpace;
using engine::WindowInput;

// The first size is the one mouse positions are counted in, the second the one in pixels; here
// they agree, so only the y flip is left: a mouse y of 100 is heard as 720 - 100 = 620.
const PointerSpace kPlainScreen{{1280, 720}, {1280, 720}, {}};
// Two pixels to each mouse unit: a press at (100, 100) lies at pixel (200, 200) and is heard at
// (200, 720 - 200) = (200, 520).
const PointerSpace kHighDensityScreen{{640, 360}, {1280, 720}, {}};
// A 1920 x 1080 frame shown in a 2560 x 1080 window at half density: half size, 160
// pixels of margin each side.
const PointerSpace kPillarboxed{{1280, 540}, {2560, 1080}, engine::FrameTransform::fit({1920, 1080}, {2560, 1080})};
// The same frame shown in a 1000 x 1000 window: scaled to 1000 x 562.5, 218 pixels below
// (the window's middle row is frame row 541.4).
const PointerSpace kLetterboxed{{1000, 1000}, {1000, 1000}, engine::FrameTransform::fit({1920, 1080}, {1000, 1000})};

// Positions count down from the top of the window, as SDL gives them. A `which` of 0 is an
// ordinary mouse; SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a finger, which must
// not count as a second touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.button.type = type;
    event.button.button = button;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}
SDL_Event press(int x, int y) { return mouseButton(SDL_MOUSEBUTTONDOWN, x, y); }
SDL_Event release(int x, int y) { return mouseButton(SDL_MOUSEBUTTONUP, x, y); }

SDL_Event drag(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// Fingers come in fractions of the window, not in mouse units: (0.5, 0.25) on kPlainScreen is 640
// across and 180 down, heard as (640, 540).
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event key(Uint32 type, SDL_Keycode code) {
    SDL_Event event{};
    event.key.type = type;
    event.key.keysym.sym = code;
    return event;
}
SDL_Event keyUp(SDL_Keycode code) { return key(SDL_KEYUP, code); }

// What the game hears, one line per delivery.
class RecordingGame {
public:
    // The listeners capture `this`, so the recorder has to stay in place for as long as the
    // dispatcher can deliver; the tests declare it after the dispatcher and before the input.
    explicit RecordingGame(engine::EventDispatcher& dispatcher) {
        auto* touches = engine::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](engine::Touch* t) { return record("began", t), true; };
        touches->onTouchMoved = [this](engine::Touch* t) { record("moved", t); };
        touches->onTouchEnded = [this](engine::Touch* t) { record("ended", t); };
        touches->onTouchCancelled = [this](engine::Touch* t) { record("cancelled", t); };
        dispatcher.addEventListenerWithFixedPriority(touches, 1);
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](engine::KeyCode code) {
            heard.push_back("key " + std::to_string(static_cast<int>(code)));
        };
        dispatcher.addEventListenerWithFixedPriority(keys, 1);
    }
    std::vector<std::string> heard;

private:
    void record(const char* what, const engine::Touch* touch) {
        // The casts drop the fraction, so that expected lines can be written in whole numbers:
        // frame row 541.4 is logged as 541.
        const engine::Vec2 p = touch->getLocation();
        heard.push_back(std::string(what) + " " + std::to_string(static_cast<int>(p.x)) + " " +
                        std::to_string(static_cast<int>(p.y)));
    }
};

// Has to spell a key exactly as the listener in RecordingGame does, since the logs are compared as
// text.
std::string keyLine(engine::KeyCode code) { return "key " + std::to_string(static_cast<int>(code)); }

struct InputCase {
    const char* name;
    PointerSpace space;
    std::vector<SDL_Event> events;
    std::vector<std::string> heard;
};

// Cases print as their name in test listings.
void PrintTo(const InputCase& c, std::ostream* out) { *out << c.name; }

class WindowInputCases : public testing::TestWithParam<InputCase> {};

TEST_P(WindowInputCases, GameHearsOneTouchAndReleasedKeys) {
    engine::EventDispatcher dispatcher;
    RecordingGame game(dispatcher);
    WindowInput input(dispatcher);
    for (const SDL_Event& event : GetParam().events) {
        input.handle(event, GetParam().space);
    }
    EXPECT_EQ(game.heard, GetParam().heard);
}

const SDL_FingerID kFirst = 11;
const SDL_FingerID kSecond = 12;

// The letterboxed case, traced: the press at row 500 is 500 pixels from the bottom; less the 218
// below the frame that is 282, and divided by the scale 1000 / 1920 it is 541.4, heard as 541. The
// finger put down meanwhile is ignored, because the mouse already holds the touch. The release at
// row 782 is 1000 - 782 = 218 from the bottom, so frame row 0. In the pillarboxed case x 160 is
// just the left margin, heard as 0.
INSTANTIATE_TEST_SUITE_P(
    Sequences, WindowInputCases,
    testing::Values(InputCase{"MouseDragIsOneTouchWithYFlipped",
                              kPlainScreen,
                              {press(100, 100), drag(150, 120), release(200, 700)},
                              {"began 100 620", "moved 150 600", "ended 200 20"}},
                    InputCase{"HighDensityScreenCountsPixels",
                              kHighDensityScreen,
                              {press(100, 100), release(320, 180)},
                              {"began 200 520", "ended 640 360"}},
                    InputCase{"PillarboxedFrameCountsItsOwnPixels",
                              kPillarboxed,
                              {press(160, 540), release(1120, 0)},
                              {"began 0 0", "ended 1920 1080"}},
                    InputCase{"LetterboxedFrameCountsItsOwnPixels",
                              kLetterboxed,
                              {press(500, 500), finger(SDL_FINGERDOWN, kFirst, 0.5f, 0.5f), release(0, 782)},
                              {"began 960 541", "ended 0 0"}},
                    InputCase{"MotionWithoutPressIsNoTouch", kPlainScreen, {drag(10, 10), release(10, 10)}, {}},
                    InputCase{"OtherButtonsAreNoTouch",
                              kPlainScreen,
                              {mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT),
                               mouseButton(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_RIGHT)},
                              {}},
                    InputCase{"MouseEventsMadeFromFingersDoNotCountTwice",
                              kPlainScreen,
                              {finger(SDL_FINGERDOWN, kFirst, 0.5f, 0.25f),
                               mouseButton(SDL_MOUSEBUTTONDOWN, 640, 180, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                               drag(650, 180, SDL_TOUCH_MOUSEID), finger(SDL_FINGERUP, kFirst, 0.5f, 0.5f),
                               mouseButton(SDL_MOUSEBUTTONUP, 640, 360, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
                              {"began 640 540", "ended 640 360"}},
                    InputCase{
                        "OnlyTheFirstFingerTouches",
                        kPlainScreen,
                        {finger(SDL_FINGERDOWN, kFirst, 0.25f, 0.5f), finger(SDL_FINGERDOWN, kSecond, 0.75f, 0.5f),
                         finger(SDL_FINGERMOTION, kSecond, 0.75f, 0.25f), finger(SDL_FINGERUP, kSecond, 0.75f, 0.25f),
                         finger(SDL_FINGERMOTION, kFirst, 0.5f, 0.5f), finger(SDL_FINGERUP, kFirst, 0.5f, 0.5f)},
                        {"began 320 360", "moved 640 360", "ended 640 360"}},
                    InputCase{"AFingerDuringAMousePressIsIgnored",
                              kPlainScreen,
                              {press(10, 710), finger(SDL_FINGERDOWN, kFirst, 0.5f, 0.5f),
                               finger(SDL_FINGERUP, kFirst, 0.5f, 0.5f), release(20, 700)},
                              {"began 10 10", "ended 20 20"}},
                    InputCase{"EscapeAndAndroidBackAreTheBackKeyOnRelease",
                              kPlainScreen,
                              {key(SDL_KEYDOWN, SDLK_ESCAPE), keyUp(SDLK_ESCAPE), keyUp(SDLK_AC_BACK)},
                              {keyLine(engine::KeyCode::Back), keyLine(engine::KeyCode::Back)}},
                    InputCase{"UnmappedKeysAreNotHeard", kPlainScreen, {keyUp(SDLK_a), keyUp(SDLK_LSHIFT)}, {}}),
    [](const testing::TestParamInfo<InputCase>& info) { return info.param.name; });

// SDL sends further key-downs with `repeat` set while a key stays down; a held key must still be a
// single touch.
SDL_Event keyRepeat(SDL_Keycode code) {
    SDL_Event event = key(SDL_KEYDOWN, code);
    event.key.repeat = 1;
    return event;
}

SDL_Event gamepad(Uint32 type, SDL_GameControllerButton button) {
    SDL_Event event{};
    event.cbutton.type = type;
    event.cbutton.button = static_cast<Uint8>(button);
    return event;
}
SDL_Event padDown(SDL_GameControllerButton button) { return gamepad(SDL_CONTROLLERBUTTONDOWN, button); }
SDL_Event padUp(SDL_GameControllerButton button) { return gamepad(SDL_CONTROLLERBUTTONUP, button); }

// The events run in kPlainScreen. Key lines are expected as well as touches, for a released key is
// reported even when it held no touch.
struct KeyButtonCase {
    const char* name;
    bool placed;  // whether the game names its buttons' places
    std::vector<SDL_Event> events;
    std::vector<std::string> heard;
};

// Found by argument-dependent lookup, so it has to stay in KeyButtonCase's own namespace; without
// it GoogleTest would print the struct's bytes.
void PrintTo(const KeyButtonCase& c, std::ostream* out) { *out << c.name; }

class KeyButtonCases : public testing::TestWithParam<KeyButtonCase> {};

// The ball button at (1700, 220), the pause button at (1850, 1000): a held key or gamepad
// button is a touch held there.
TEST_P(KeyButtonCases, AHeldKeyIsATouchHeldOnTheGamesButton) {
    engine::EventDispatcher dispatcher;
    // Without the places a key has nowhere to press: the unplaced case expects no touch from Space
    // or Start, only Space's own key line.
    if (GetParam().placed) {
        dispatcher.setKeyButtonPlaces([](engine::EventDispatcher::KeyButton button) -> std::optional<engine::Vec2> {
            // These places are already in the game's coordinates, y up, and are expected back
            // unchanged, so they may lie outside the 1280 x 720 screen. Anything but Main gets the
            // pause button's place.
            return button == engine::EventDispatcher::KeyButton::Main ? engine::Vec2{1700, 220}
                                                                      : engine::Vec2{1850, 1000};
        });
    }
    RecordingGame game(dispatcher);
    WindowInput input(dispatcher);
    for (const SDL_Event& event : GetParam().events) {
        input.handle(event, kPlainScreen);
    }
    EXPECT_EQ(game.heard, GetParam().heard);
}

// In TheFirstHolderKeepsTheTouch, Space begins the touch; gamepad A and the mouse come and go
// without a line, and only the release of Space ends it. The touch's end is expected before the
// key line of the same release. Gamepad A and Start give touches but no key line, B gives the Back
// key but no touch, and X gives neither. A key pressed during a mouse touch gives only its key
// line.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyButtonCases,
    testing::Values(
        KeyButtonCase{"SpaceHeldOnceThoughItRepeats",
                      true,
                      {key(SDL_KEYDOWN, SDLK_SPACE), keyRepeat(SDLK_SPACE), keyRepeat(SDLK_SPACE), keyUp(SDLK_SPACE)},
                      {"began 1700 220", "ended 1700 220", keyLine(engine::KeyCode::Space)}},
        KeyButtonCase{
            "EnterAndTheKeypadsEnterAlike",
            true,
            {key(SDL_KEYDOWN, SDLK_RETURN), keyUp(SDLK_RETURN), key(SDL_KEYDOWN, SDLK_KP_ENTER), keyUp(SDLK_KP_ENTER)},
            {"began 1700 220", "ended 1700 220", keyLine(engine::KeyCode::Enter), "began 1700 220", "ended 1700 220",
             keyLine(engine::KeyCode::Enter)}},
        KeyButtonCase{
            "GamepadAHoldsBIsBackStartHoldsThePauseButton",
            true,
            {padDown(SDL_CONTROLLER_BUTTON_A), padUp(SDL_CONTROLLER_BUTTON_A), padDown(SDL_CONTROLLER_BUTTON_B),
             padUp(SDL_CONTROLLER_BUTTON_B), padDown(SDL_CONTROLLER_BUTTON_START), padUp(SDL_CONTROLLER_BUTTON_START),
             padDown(SDL_CONTROLLER_BUTTON_X), padUp(SDL_CONTROLLER_BUTTON_X)},
            {"began 1700 220", "ended 1700 220", keyLine(engine::KeyCode::Back), "began 1850 1000", "ended 1850 1000"}},
        KeyButtonCase{"TheFirstHolderKeepsTheTouch",
                      true,
                      {key(SDL_KEYDOWN, SDLK_SPACE), padDown(SDL_CONTROLLER_BUTTON_A), padUp(SDL_CONTROLLER_BUTTON_A),
                       press(10, 10), release(10, 10), keyUp(SDLK_SPACE)},
                      {"began 1700 220", "ended 1700 220", keyLine(engine::KeyCode::Space)}},
        KeyButtonCase{"AKeyDuringAMousePressIsIgnored",
                      true,
                      {press(10, 710), key(SDL_KEYDOWN, SDLK_SPACE), keyUp(SDLK_SPACE), release(20, 700)},
                      {"began 10 10", keyLine(engine::KeyCode::Space), "ended 20 20"}},
        KeyButtonCase{"NothingToPressNoTouch",
                      false,
                      {key(SDL_KEYDOWN, SDLK_SPACE), keyUp(SDLK_SPACE), padDown(SDL_CONTROLLER_BUTTON_START),
                       padUp(SDL_CONTROLLER_BUTTON_START)},
                      {keyLine(engine::KeyCode::Space)}}),
    [](const testing::TestParamInfo<KeyButtonCase>& info) { return info.param.name; });

// The request is expected at the release alone, so a press and its release toggle once. Escape
// asks for nothing here, while handleWatching answers the same event with Quit.
TEST(WindowInput, F11AsksForFullScreenAndOtherKeysDoNot) {
    engine::EventDispatcher dispatcher;
    WindowInput input(dispatcher);
    EXPECT_EQ(input.handle(keyUp(SDLK_F11), kPlainScreen), WindowInput::Request::ToggleFullscreen);
    EXPECT_EQ(input.handle(key(SDL_KEYDOWN, SDLK_F11), kPlainScreen), WindowInput::Request::None);
    EXPECT_EQ(input.handle(keyUp(SDLK_ESCAPE), kPlainScreen), WindowInput::Request::None);
}

// A watcher of a replay: the keys that end it or show it full screen, nothing else.
TEST(WindowInput, WatchingOnlyQuitsOrTogglesFullScreen) {
    struct Case {
        SDL_Event event;
        WindowInput::Request request;
    };
    for (const Case& c :
         {Case{keyUp(SDLK_ESCAPE), WindowInput::Request::Quit}, Case{keyUp(SDLK_AC_BACK), WindowInput::Request::Quit},
          Case{keyUp(SDLK_F11), WindowInput::Request::ToggleFullscreen},
          Case{key(SDL_KEYDOWN, SDLK_ESCAPE), WindowInput::Request::None},
          Case{keyUp(SDLK_SPACE), WindowInput::Request::None}, Case{press(10, 10), WindowInput::Request::None},
          Case{padUp(SDL_CONTROLLER_BUTTON_B), WindowInput::Request::Quit},
          Case{padDown(SDL_CONTROLLER_BUTTON_A), WindowInput::Request::None},
          Case{finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), WindowInput::Request::None}}) {
        EXPECT_EQ(WindowInput::handleWatching(c.event), c.request) << c.event.type;
    }
}

TEST(WindowInput, CancelledTouchEndsOnceAtItsLastPlace) {
    engine::EventDispatcher dispatcher;
    RecordingGame game(dispatcher);
    WindowInput input(dispatcher);
    input.handle(press(100, 100), kPlainScreen);
    input.handle(drag(300, 200), kPlainScreen);
    // cancelTouch is given no position, so the cancel is expected where the last move left the
    // touch: (300, 720 - 200) = (300, 520). The second call finds no touch and must stay silent.
    input.cancelTouch();
    input.cancelTouch();
    // The button comes up after the cancel; an "ended" line here would finish the same touch
    // twice.
    input.handle(release(300, 200), kPlainScreen);
    EXPECT_EQ(game.heard, (std::vector<std::string>{"began 100 620", "moved 300 520", "cancelled 300 520"}));
}

}  // namespace
