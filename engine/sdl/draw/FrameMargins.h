#pragma once
#include <SDL_render.h>

namespace engine {

// What shows around the game's frame when the window's shape differs from it: the paper
// of the game's menus, with a fine grain, never black and never the bright white of the
// court. The frame itself is cleared to white, the ground the game draws on.
class FrameMargins {
public:
    FrameMargins() = default;
    ~FrameMargins();
    FrameMargins(const FrameMargins&) = delete;
    FrameMargins& operator=(const FrameMargins&) = delete;

    // Clears the whole output: paper around `frame` (output pixels, y down), white inside.
    void clear(SDL_Renderer* renderer, const SDL_Rect& frame);

private:
    void fillWithPaper(SDL_Renderer* renderer, const SDL_Rect& area);
    SDL_Texture* grain(SDL_Renderer* renderer);

    SDL_Texture* grain_ = nullptr;
    bool grainFailed_ = false;
};

}  // namespace engine
