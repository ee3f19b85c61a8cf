#pragma once
#include <cstddef>
#include <vector>

#include <SDL_render.h>

#include "core/Math.h"
#include "sdl/draw/TexelSurvey.h"

namespace engine {

// A picture on the renderer, with what drawing knows of its texels.
struct TextureSlot {
    SDL_Texture* texture = nullptr;  // null marks a free slot
    Size size;
    bool opaque = false;   // every texel fully opaque: drawn without blending when it may be
    bool blank = false;    // every texel opaque white, as the cleared frame
    unsigned version = 0;  // tells a picture from an earlier one under the same handle
    AlphaBoxes visible;    // known on the software path, where only visible texels are drawn
};

// The engine's texture handles: handle - 1 indexes the table; freed slots are reused. The
// table owns its SDL textures.
class TextureTable {
public:
    TextureTable() = default;
    ~TextureTable();
    TextureTable(const TextureTable&) = delete;
    TextureTable& operator=(const TextureTable&) = delete;

    // Takes `texture` over; returns its handle.
    unsigned add(SDL_Texture* texture, TexelSurvey survey);
    void destroy(unsigned handle);
    // Null for a handle that names no live texture.
    const TextureSlot* find(unsigned handle) const;
    std::size_t liveCount() const;

private:
    std::vector<TextureSlot> slots_;
    unsigned lastVersion_ = 0;
};

}  // namespace engine
