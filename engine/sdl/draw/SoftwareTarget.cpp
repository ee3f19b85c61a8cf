/*
 * Pairs a 32-bit memory surface with a software renderer drawing into it, so frames need no
 * window. Construction yields both or throws, and saving flushes queued drawing before the surface
 * is read.
 */
#include "sdl/draw/SoftwareTarget.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "sdl/draw/PngFile.h"

namespace engine {

SoftwareTarget::SoftwareTarget(Size size) {
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("frame size must be positive");
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        throw std::runtime_error(std::string("cannot create the frame surface: ") + SDL_GetError());
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // The message is copied before another SDL call can replace it. A throwing constructor
        // runs no destructor, so the surface is freed by hand.
        const std::string reason = SDL_GetError();
        SDL_FreeSurface(surface_);
        throw std::runtime_error("cannot create the software renderer: " + reason);
    }
}

SoftwareTarget::~SoftwareTarget() {
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

bool SoftwareTarget::savePng(const std::string& path, std::string& error) const {
    SDL_RenderFlush(renderer_);
    return engine::savePng(surface_, path, error);
}

}  // namespace engine
