/*
 * Keeps the connected gamepads open by following SDL's added and removed events, and closes those
 * still open before the subsystem shuts down.
 */
#include "sdl/Gamepads.h"

#include <SDL.h>

#include <algorithm>

#include "core/Log.h"

namespace engine {

Gamepads::Gamepads() : available_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    if (!available_) {
        log("window: no gamepads: %s", SDL_GetError());
    }
}

Gamepads::~Gamepads() {
    for (SDL_GameController* controller : open_) {
        SDL_GameControllerClose(controller);
    }
    if (available_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

void Gamepads::handle(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // In an added event `which` is a device index, in a removed one an instance id, hence the
        // different lookups.
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
            open_.push_back(controller);
        }
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        SDL_GameController* controller = SDL_GameControllerFromInstanceID(event.cdevice.which);
        // Only a controller that was in the list is closed.
        if (std::erase(open_, controller) > 0) {
            SDL_GameControllerClose(controller);
        }
    }
}

}  // namespace engine
