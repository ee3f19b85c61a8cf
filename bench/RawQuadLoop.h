#pragma once
#include <vector>

#include <SDL_render.h>

#include "core/Renderer.h"

namespace engine {
class SdlGraphicsDevice;
}

namespace bench {

// The floor SDL sets: one captured frame of the game's draw list, turned once into SDL
// vertices (cut into the same tiles, with each texture's blend mode as the device left
// it), then drawn with nothing but SDL_RenderGeometry on the same textures. The custom
// commands (the scissor switches) run in their places, as they do in the game.
class RawQuadLoop {
public:
    RawQuadLoop(SDL_Renderer* renderer, const engine::Renderer& frame, const engine::SdlGraphicsDevice& device);
    void drawFrame();  // clear to white and draw; presenting is the caller's
    std::size_t quadCount() const { return vertices_.size() / 4; }

private:
    struct Run {
        SDL_Texture* texture;
        SDL_BlendMode blendMode;
        int firstVertex;
        int vertexCount;
        engine::CustomCommand* custom;
    };
    void addQuads(const engine::DrawCommand& command, const std::vector<engine::Vertex>& quads,
                  const engine::SdlGraphicsDevice& device);

    SDL_Renderer* renderer_;
    std::vector<Run> runs_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace bench
