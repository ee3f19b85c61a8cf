/*
 * Sets up either a software renderer on a memory surface or an accelerated one in a real window,
 * and ends each frame by presenting it. The software renderer belongs to software_ and window_
 * then stays null, which is how the destructor knows whether it has anything to free itself. For
 * an OpenGL renderer the constructor also looks up glFinish, so that finishFrame() can wait for
 * the queued drawing.
 */
#include "DrawTarget.h"

#include <SDL.h>

#include <cstring>
#include <stdexcept>

#include "sdl/draw/SoftwareTarget.h"

namespace bench {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

using GlGetString = const unsigned char* (*)(unsigned);

std::string sdlFailure(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

}  // namespace

DrawTarget::DrawTarget(RendererKind kind, engine::Size size) {
    if (kind == RendererKind::Software) {
        software_ = std::make_unique<engine::SoftwareTarget>(size);
        renderer_ = software_->renderer();
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(sdlFailure("SDL video (is there a display?)"));
    }
    window_ = SDL_CreateWindow("Sketch Hoops bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height), SDL_WINDOW_SHOWN);
    if (!window_) {
        throw std::runtime_error(sdlFailure("window"));
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) {
        // A constructor that throws gets no destructor call, so the window has to be freed here.
        SDL_DestroyWindow(window_);
        throw std::runtime_error(sdlFailure("accelerated renderer"));
    }
    // Comparing six characters accepts "opengles2" as well, and ignores the driver string that
    // rendererName() may append.
    if (std::strncmp(rendererName().c_str(), "opengl", 6) == 0) {
        glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }
}

DrawTarget::~DrawTarget() {
    if (window_) {
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
    }
}

SDL_Surface* DrawTarget::surface() const { return software_ ? software_->surface() : nullptr; }

std::string DrawTarget::rendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0) {
        return "unknown";
    }
    std::string name = info.name;
    if (name.rfind("opengl", 0) == 0) {
        auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
        // Without the entry point or a string from the driver, SDL's plain name is returned.
        const unsigned char* driver = getString ? getString(kGlRenderer) : nullptr;
        if (driver) {
            name += std::string(" (") + reinterpret_cast<const char*>(driver) + ")";
        }
    }
    return name;
}

void DrawTarget::finishFrame() {
    SDL_RenderPresent(renderer_);
    if (glFinish_) {
        glFinish_();
    }
}

}  // namespace bench
