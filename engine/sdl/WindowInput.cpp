/*
 * Sorts SDL events by type, turns positions into the game's frame coordinates, and passes on a
 * single touch plus key releases to the dispatcher. The mouse, finger and key paths share begin
 * and end, and source_ records which of them owns the touch, None meaning it is free. A press is
 * taken only while the touch is free, and handlers check ownership before they move or end it.
 * Watching a replay takes a separate path that neither reads nor changes this state.
 */
#include "sdl/WindowInput.h"

#include <array>

#include "core/EventDispatcher.h"

namespace engine {

namespace {

struct KeyMapping {
    SDL_Keycode sdl;
    KeyCode game;
};

// The size is written out, so it must grow with the list. An entry left over would be zeroed, and
// its key 0 is SDLK_UNKNOWN, which would then match.
constexpr std::array<KeyMapping, 6> kKeys{{
    {SDLK_ESCAPE, KeyCode::Back},
    {SDLK_AC_BACK, KeyCode::Back},
    {SDLK_F11, KeyCode::F11},
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_RETURN, KeyCode::Enter},
    {SDLK_KP_ENTER, KeyCode::Enter},
}};

// The keys that hold the game's main key button.
bool isMainButtonKey(SDL_Keycode key) { return key == SDLK_SPACE || key == SDLK_RETURN || key == SDLK_KP_ENTER; }

// Gamepad buttons hold the touch under their own numbers, apart from the key codes.
int gamepadHolder(Uint8 button) { return -1 - static_cast<int>(button); }

KeyCode gameKey(SDL_Keycode key) {
    for (const KeyMapping& mapping : kKeys) {
        if (mapping.sdl == key) {
            return mapping.game;
        }
    }
    return KeyCode::Unknown;
}

// Window y runs down from the top; the game's runs up from the bottom.
Vec2 fromPoints(int x, int y, const PointerSpace& space) {
    // With 1280x720 points on 2560x1440 pixels both scales are 2, so point (100, 100) becomes
    // pixel (200, 1240), counted from the bottom. A size of zero points falls back to 1 instead of
    // dividing by zero.
    const float scaleX = space.points.width > 0 ? space.pixels.width / space.points.width : 1.0f;
    const float scaleY = space.points.height > 0 ? space.pixels.height / space.points.height : 1.0f;
    return space.frame.toFrame({static_cast<float>(x) * scaleX, space.pixels.height - static_cast<float>(y) * scaleY});
}

// Fractions need no point size: y 0.25 of 1440 pixels lands at 1080 from the bottom.
Vec2 fromFractions(float x, float y, const PointerSpace& space) {
    return space.frame.toFrame({x * space.pixels.width, space.pixels.height - y * space.pixels.height});
}

}  // namespace

WindowInput::Request WindowInput::handle(const SDL_Event& event, const PointerSpace& space) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleMouseButton(event.button, space); break;
        case SDL_MOUSEMOTION: handleMouseMotion(event.motion, space); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event.tfinger, space); break;
        case SDL_KEYDOWN: handleKeyDown(event.key); break;
        case SDL_KEYUP: return handleKeyUp(event.key);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: handleGamepadButton(event.cbutton); break;
        default: break;
    }
    return Request::None;
}

// Acts on releases only. Space and Enter are mapped too, but fall to None here.
WindowInput::Request WindowInput::handleWatching(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERBUTTONUP && event.cbutton.button == SDL_CONTROLLER_BUTTON_B) {
        return Request::Quit;
    }
    if (event.type != SDL_KEYUP) {
        return Request::None;
    }
    switch (gameKey(event.key.keysym.sym)) {
        case KeyCode::Back: return Request::Quit;
        case KeyCode::F11: return Request::ToggleFullscreen;
        default: return Request::None;
    }
}

void WindowInput::handleMouseButton(const SDL_MouseButtonEvent& button, const PointerSpace& space) {
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) {
        return;
    }
    const Vec2 location = fromPoints(button.x, button.y, space);
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        // If a finger or key owns the touch, begin ignores this press, and the matching release
        // then fails the ownership check below.
        begin(Source::Mouse, location);
    } else if (source_ == Source::Mouse) {
        end(location);
    }
}

void WindowInput::handleMouseMotion(const SDL_MouseMotionEvent& motion, const PointerSpace& space) {
    if (motion.which != SDL_TOUCH_MOUSEID && source_ == Source::Mouse) {
        move(fromPoints(motion.x, motion.y, space));
    }
}

void WindowInput::handleFinger(const SDL_TouchFingerEvent& finger, const PointerSpace& space) {
    const Vec2 location = fromFractions(finger.x, finger.y, space);
    if (finger.type == SDL_FINGERDOWN) {
        // The id is stored only when the touch is free. A second finger overwriting it would leave
        // the first one's release unmatched and the touch stuck.
        if (source_ == Source::None) {
            finger_ = finger.fingerId;
            begin(Source::Finger, location);
        }
        return;
    }
    if (source_ != Source::Finger || finger.fingerId != finger_) {
        return;
    }
    if (finger.type == SDL_FINGERMOTION) {
        move(location);
    } else {
        end(location);
    }
}

void WindowInput::handleKeyDown(const SDL_KeyboardEvent& key) {
    // A key held down repeats its press; the touch began with the first.
    if (key.repeat == 0 && isMainButtonKey(key.keysym.sym)) {
        pressKeyButton(key.keysym.sym, KeyButton::Main);
    }
}

void WindowInput::handleGamepadButton(const SDL_ControllerButtonEvent& button) {
    const bool down = button.type == SDL_CONTROLLERBUTTONDOWN;
    switch (button.button) {
        case SDL_CONTROLLER_BUTTON_A:
        case SDL_CONTROLLER_BUTTON_START:
            if (!down) {
                // SDL numbers A as 0 and Start as 6, so their holders are -1 and -7.
                releaseKeyButton(gamepadHolder(button.button));
            } else {
                const bool main = button.button == SDL_CONTROLLER_BUTTON_A;
                pressKeyButton(gamepadHolder(button.button), main ? KeyButton::Main : KeyButton::Pause);
            }
            break;
        case SDL_CONTROLLER_BUTTON_B:
            if (!down) {
                dispatcher_.dispatchKeyReleased(KeyCode::Back);
            }
            break;
        default: break;
    }
}

// A touch already under way (the mouse, a finger, another key) keeps it.
void WindowInput::pressKeyButton(int holder, KeyButton button) {
    if (source_ != Source::None) {
        return;
    }
    // Without a place no touch begins, and the later release finds source_ still None.
    if (const std::optional<Vec2> place = dispatcher_.keyButtonPlace(button)) {
        keyHolder_ = holder;
        begin(Source::Key, *place);
    }
}

void WindowInput::releaseKeyButton(int holder) {
    // keyHolder_ keeps its value after a touch ends, so source_ must be checked as well. With
    // Space holding, releasing Enter changes nothing.
    if (source_ == Source::Key && keyHolder_ == holder) {
        end(last_);
    }
}

// F11 is the window's own; the game hears it too, like every mapped key.
WindowInput::Request WindowInput::handleKeyUp(const SDL_KeyboardEvent& key) {
    // Runs first, so the game gets the touch's end before the key's release.
    releaseKeyButton(key.keysym.sym);
    const KeyCode code = gameKey(key.keysym.sym);
    if (code == KeyCode::Unknown) {
        return Request::None;
    }
    dispatcher_.dispatchKeyReleased(code);
    return code == KeyCode::F11 ? Request::ToggleFullscreen : Request::None;
}

void WindowInput::begin(Source source, Vec2 location) {
    if (source_ != Source::None) {
        return;
    }
    source_ = source;
    last_ = location;
    dispatcher_.dispatchTouchBegan(location);
}

void WindowInput::move(Vec2 location) {
    last_ = location;
    dispatcher_.dispatchTouchMoved(location);
}

void WindowInput::end(Vec2 location) {
    // Cleared before the dispatch, so a cancelTouch called during it finds nothing to cancel.
    source_ = Source::None;
    dispatcher_.dispatchTouchEnded(location);
}

void WindowInput::cancelTouch() {
    if (source_ == Source::None) {
        return;
    }
    // The button or finger may still be down; its later moves and release are ignored because it
    // no longer owns the touch.
    source_ = Source::None;
    dispatcher_.dispatchTouchCancelled(last_);
}

}  // namespace engine
