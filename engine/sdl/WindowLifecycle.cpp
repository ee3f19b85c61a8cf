/*
 * Folds window and app events into three flags and calls the background or foreground handler when
 * the combined answer changes.
 */
#include "sdl/WindowLifecycle.h"

namespace engine {

void WindowLifecycle::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
        case SDL_APP_WILLENTERBACKGROUND:
            suspended_ = true;
            settle();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            suspended_ = false;
            settle();
            break;
        default: break;
    }
}

void WindowLifecycle::handleWindowEvent(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: unfocused_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: unfocused_ = false; break;
        // Other window events change no flag, so there is nothing to settle.
        default: return;
    }
    settle();
}

void WindowLifecycle::settle() {
    const bool background = minimised_ || unfocused_ || suspended_;
    // If minimising also takes the focus, the second event leaves the answer unchanged and the
    // handler is not called again.
    if (background == inBackground_) {
        return;
    }
    // Stored before the call, so a handler that asks inBackground() gets the new state.
    inBackground_ = background;
    (background ? onBackground_ : onForeground_)();
}

}  // namespace engine
