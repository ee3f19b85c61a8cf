/*
 * Opens a window, gives it a renderer, and reports its size, its identity and its full-screen
 * state. The constructor throws unless both SDL objects exist, so the other methods use them
 * without checking. drawableSize gives the renderer's pixels and pointSize the window's own units;
 * on a HiDPI screen the two can differ, so they are not interchangeable.
 */
#include "sdl/Window.h"

#include <SDL.h>

#include <stdexcept>

#include "core/Log.h"

namespace engine {

namespace {

SDL_Renderer* createRenderer(SDL_Window* window) {
    if (SDL_Renderer* gpu = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
        return gpu;
    }
    log("window: no accelerated renderer (%s): drawing in software", SDL_GetError());
    // A null result here is passed on, and the constructor turns it into an exception.
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

Window::Window(const WindowSettings& settings) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(settings.size.width), static_cast<int>(settings.size.height), flags);
    if (!window_) {
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    renderer_ = createRenderer(window_);
    if (!renderer_) {
        // The reason is saved before the window is destroyed, since that call may change SDL's
        // error text. The destructor will not run after the throw, so the window is released here.
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw std::runtime_error("cannot draw into the window: " + reason);
    }
}

Window::~Window() {
    // The renderer draws into the window, so it has to go first.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

unsigned Window::id() const { return SDL_GetWindowID(window_); }

Size Window::drawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Size Window::pointSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::toggleFullscreen() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the plain full-screen bit, so either kind of full
    // screen counts and is switched off.
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        log("window: cannot switch full screen: %s", SDL_GetError());
    }
}

}  // namespace engine
