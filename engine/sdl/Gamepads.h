// The gamepads plugged in, opened through SDL's game controller API as they come (and those
// there at launch, which SDL announces as added), so that their buttons arrive as
// controller button events with the layout's names: A, B, Start.
#pragma once
#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <vector>

namespace engine {

class Gamepads {
public:
    Gamepads();  // without the subsystem (one log line) the game is played without them
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Opens an added gamepad, closes a removed one.
    void handle(const SDL_Event& event);

private:
    bool available_ = false;
    std::vector<SDL_GameController*> open_;
};

}  // namespace engine
