#pragma once
#include <string>

#include "core/Math.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

struct WindowSettings {
    std::string title;
    Size size{1280, 720};  // in screen points; HiDPI screens give more pixels
    bool fullscreen = false;
};

// A resizable, HiDPI-aware SDL window with an accelerated, vsynced renderer, or the
// software renderer (after one log line) where there is no GPU.
class Window {
public:
    explicit Window(const WindowSettings& settings);  // throws std::runtime_error
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    unsigned id() const;
    Size drawableSize() const;  // pixels
    Size pointSize() const;     // the units of mouse positions
    void toggleFullscreen();

private:
    // SDL's idea of a size held to what the window system shows (see Window.cpp).
    Size shown(Size reported) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // The window system's own size, asked again only while it may differ from SDL's.
    mutable Size lastReported_;
    mutable Size lastShown_;
};

}  // namespace engine
