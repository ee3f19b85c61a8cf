#include "sdl/Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#ifdef SKETCH_X11
#include <X11/Xlib.h>
#endif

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

// The size X11 shows the window at. With no window manager nothing acts on a switch to full
// screen (or back), yet SDL takes it for done and reports the size it asked for: the frame
// was fitted to that size and drawn into a window that stayed as it was, too large and
// cropped, until the window was resized. (X11 counts points as pixels.)
std::optional<Size> windowSystemSize(SDL_Window* window) {
#ifdef SKETCH_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0) {
            return Size{static_cast<float>(attributes.width), static_cast<float>(attributes.height)};
        }
    }
#else
    (void)window;
#endif
    return std::nullopt;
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

// The window system is asked when SDL's size changes and for as long as the two differ;
// while they agree, not in every frame.
Size Window::shown(Size reported) const {
    if (reported == lastReported_ && reported == lastShown_) {
        return reported;
    }
    lastReported_ = reported;
    const std::optional<Size> system = windowSystemSize(window_);
    lastShown_ =
        system ? Size{std::min(reported.width, system->width), std::min(reported.height, system->height)} : reported;
    return lastShown_;
}

Size Window::drawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return shown({static_cast<float>(width), static_cast<float>(height)});
}

Size Window::pointSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const Size reported{static_cast<float>(width), static_cast<float>(height)};
    // Where points are the pixels (X11), they are held as the pixels are.
    return reported == lastReported_ ? lastShown_ : reported;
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
