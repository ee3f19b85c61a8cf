#pragma once
#include <functional>

#include <SDL_events.h>

namespace engine {

// The game is in the background while its window is minimised, has lost the focus or
// the system has suspended the app; it returns when none of these holds any longer.
// The handlers therefore always come in pairs, background first, however the window
// events arrive (minimising also takes the focus away, restoring may precede the focus).
class WindowLifecycle {
public:
    WindowLifecycle(std::function<void()> onBackground, std::function<void()> onForeground) :
        onBackground_(std::move(onBackground)), onForeground_(std::move(onForeground)) {}

    void handle(const SDL_Event& event);
    bool inBackground() const { return inBackground_; }

private:
    void handleWindowEvent(const SDL_WindowEvent& window);
    void settle();

    std::function<void()> onBackground_;
    std::function<void()> onForeground_;
    bool minimised_ = false;
    bool unfocused_ = false;
    bool suspended_ = false;
    bool inBackground_ = false;
};

}  // namespace engine
