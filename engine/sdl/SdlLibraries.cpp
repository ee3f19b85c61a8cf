#include "sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace engine {

SdlLibraries::SdlLibraries(bool withVideo) {
    if (SDL_Init(withVideo ? SDL_INIT_VIDEO : 0) != 0) {
        throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
    }
    // SDL works out the CPU's features on first use, unlocked, and remembers the answer.
    // Picture decoders on several threads used to be first: one of them could read the
    // flags half filled in and keep "no SSE2" for the whole process, which leaves SDL
    // without audio converters, so every mono effect failed to load. Asked here, on one
    // thread, before any decoder starts.
    SDL_SIMDGetAlignment();
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        const std::string reason = IMG_GetError();
        SDL_Quit();
        throw std::runtime_error("SDL_image: " + reason);
    }
    if (TTF_Init() != 0) {
        const std::string reason = TTF_GetError();
        IMG_Quit();
        SDL_Quit();
        throw std::runtime_error("SDL_ttf: " + reason);
    }
}

SdlLibraries::~SdlLibraries() {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

}  // namespace engine
