/*
 * Replays one frame's draw list with bare SDL calls, to show what the drawing costs without the
 * game's device. The constructor does the preparation once: it turns the commands into runs over
 * one shared vertex array and builds one index list for all of them. drawFrame() then only walks
 * the runs in order. Textures and custom commands are kept as plain pointers, so they must outlive
 * the loop.
 */
#include "RawQuadLoop.h"

#include <algorithm>

#include "sdl/draw/QuadTiling.h"
#include "sdl/draw/SdlGraphicsDevice.h"

namespace bench {

namespace {

// Two triangles per quad, 0-1-2 and 2-3-0. The second quad of a run becomes 4, 5, 6, 6, 7, 4.
constexpr int kQuadCorners[] = {0, 1, 2, 2, 3, 0};

engine::Size outputSize(SDL_Renderer* renderer) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return {float(width), float(height)};
}

engine::Size textureSize(SDL_Texture* texture) {
    int width = 0;
    int height = 0;
    // Without a texture the size stays 0 x 0.
    if (texture) {
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    }
    return {float(width), float(height)};
}

}  // namespace

RawQuadLoop::RawQuadLoop(SDL_Renderer* renderer, const engine::Renderer& frame,
                         const engine::SdlGraphicsDevice& device) :
    renderer_(renderer) {
    for (const engine::DrawCommand& command : frame.commands()) {
        if (command.kind == engine::DrawCommand::Kind::Custom) {
            runs_.push_back({nullptr, SDL_BLENDMODE_NONE, 0, 0, command.custom});
        } else {
            addQuads(command, frame.vertices(), device);
        }
    }
    // Indices count from a run's first vertex, so one list serves all runs and shorter ones use
    // its beginning. A longest run of 12 vertices needs 3 quads, or 18 indices.
    std::size_t longestRun = 0;
    for (const Run& run : runs_) {
        longestRun = std::max(longestRun, static_cast<std::size_t>(run.vertexCount));
    }
    for (std::size_t quad = 0; quad < longestRun / 4; ++quad) {
        for (int corner : kQuadCorners) {
            indices_.push_back(static_cast<int>(quad * 4) + corner);
        }
    }
}

void RawQuadLoop::addQuads(const engine::DrawCommand& command, const std::vector<engine::Vertex>& quads,
                           const engine::SdlGraphicsDevice& device) {
    SDL_Texture* texture = device.sdlTexture(command.texture);
    const engine::QuadTarget target{outputSize(renderer_), textureSize(texture)};
    // Tiling may add more than one quad per source quad, so the run's length is taken from the
    // growth of the array: from 8 to 20 vertices is a run of 12.
    const std::size_t first = vertices_.size();
    for (std::size_t quad = 0; quad < command.quadCount; ++quad) {
        engine::appendQuadTiles(&quads[command.firstVertex + quad * 4], target, vertices_);
    }
    SDL_BlendMode blendMode = SDL_BLENDMODE_BLEND;
    if (texture) {
        SDL_GetTextureBlendMode(texture, &blendMode);
    }
    runs_.push_back({texture, blendMode, static_cast<int>(first), static_cast<int>(vertices_.size() - first), nullptr});
}

void RawQuadLoop::drawFrame() {
    // A custom command in the previous pass may have left a clip rectangle set.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
    SDL_RenderClear(renderer_);
    for (const Run& run : runs_) {
        if (run.custom) {
            if (run.custom->func) {
                run.custom->func();
            }
            continue;
        }
        // An empty run at the end would start one past the last vertex, which must not be indexed.
        if (run.vertexCount == 0) {
            continue;
        }
        if (run.texture) {
            SDL_SetTextureBlendMode(run.texture, run.blendMode);
        }
        SDL_RenderGeometry(renderer_, run.texture, &vertices_[static_cast<std::size_t>(run.firstVertex)],
                           run.vertexCount, indices_.data(), run.vertexCount / 4 * 6);
    }
}

}  // namespace bench
