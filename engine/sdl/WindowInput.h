#pragma once
#include <SDL_events.h>

#include "core/EventDispatcher.h"
#include "core/FrameTransform.h"
#include "core/Math.h"

namespace engine {

class EventDispatcher;

// Where pointer positions land: mouse positions come in window points, finger positions
// as fractions of the window; the game counts the pixels of its frame from the lower left,
// and the frame lies in the window's drawable pixels where `frame` puts it.
struct PointerSpace {
    Size points;
    Size pixels;
    FrameTransform frame;  // by default the frame is the window
};

// Turns SDL's input into the game's one touch and its released keys. The left mouse
// button and a touch screen's first finger are the same single touch, and whichever
// began it owns it until it ends; mouse events that SDL synthesises from touches are
// ignored, so a finger never counts twice. A one-button game is played with keys and a
// gamepad as well: holding Space, Enter or the gamepad's A is that touch held on the
// game's main key button (EventDispatcher::KeyButton), Start holds it on the pause
// button, and B is the back key, as Escape is.
class WindowInput {
public:
    explicit WindowInput(EventDispatcher& dispatcher) : dispatcher_(dispatcher) {}

    enum class Request { None, ToggleFullscreen, Quit };
    Request handle(const SDL_Event& event, const PointerSpace& space);
    // While a replay plays, the player only watches: no input reaches the game; Escape and
    // the back key ask to quit, F11 still toggles full screen.
    static Request handleWatching(const SDL_Event& event);
    // Ends a touch in progress (the window went to the background mid-press).
    void cancelTouch();

private:
    enum class Source { None, Mouse, Finger, Key };
    using KeyButton = EventDispatcher::KeyButton;
    void handleMouseButton(const SDL_MouseButtonEvent& button, const PointerSpace& space);
    void handleMouseMotion(const SDL_MouseMotionEvent& motion, const PointerSpace& space);
    void handleFinger(const SDL_TouchFingerEvent& finger, const PointerSpace& space);
    Request handleKeyUp(const SDL_KeyboardEvent& key);
    void handleKeyDown(const SDL_KeyboardEvent& key);
    void handleGamepadButton(const SDL_ControllerButtonEvent& button);
    // A key (its SDL key code) or a gamepad button (below zero) holding the touch.
    void pressKeyButton(int holder, KeyButton button);
    void releaseKeyButton(int holder);
    void begin(Source source, Vec2 location);
    void move(Vec2 location);
    void end(Vec2 location);

    EventDispatcher& dispatcher_;
    Source source_ = Source::None;
    SDL_FingerID finger_ = 0;
    int keyHolder_ = 0;
    Vec2 last_;
};

}  // namespace engine
