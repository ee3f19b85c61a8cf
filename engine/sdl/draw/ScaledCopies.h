#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <SDL_render.h>

namespace engine {

// Pictures shown larger or smaller than their texels (full-window backgrounds stretched
// from a small picture; every sprite at a window size other than the design's) cost SDL's
// software renderer a scaled blend each frame, several times a plain one. Each region is
// scaled once into a texture of the size it is shown at, which is then drawn as a plain
// copy; every scaled picture goes this way, so that its pixels never depend on whether
// the copy was there before. Copies unused the longest go first when the budget is full.
// Each copy knows the box of its visible texels, the only part worth drawing. A region of
// one colour throughout (the full-window backdrops, stretched from 200 x 200) scales to
// that colour at any size: its copy is a tile of that colour laid side by side over the
// size it is shown at, which draws the same pixels from a megabyte at most instead of a
// frame's worth at every window size.
struct ScaledCopy {
    SDL_Texture* texture;
    SDL_Rect visible;   // texels of the copy with alpha above zero lie within; empty when none
    int tileWidth = 0;  // above zero: `texture` is a tile of this size, repeated over the copy
    int tileHeight = 0;
    bool tiled() const { return tileWidth > 0; }
};

class ScaledCopies {
public:
    explicit ScaledCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    void startFrame(std::size_t frameBytes);
    // The copy of `source` (texels of `texture`, key `handle`) at `width` x `height`, made
    // now if need be; null when it cannot be made. An opaque picture's copy is visible whole.
    const ScaledCopy* find(unsigned handle, SDL_Texture* texture, bool opaque, const SDL_Rect& source, int width,
                           int height);
    // Whether the copy find() would give is made already.
    bool holds(unsigned handle, const SDL_Rect& source, int width, int height) const;
    void forget(unsigned handle);  // the texture is going away
    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        unsigned handle;
        SDL_Rect source;
        int width, height;
        ScaledCopy copy;
        std::uint64_t lastUsed;
    };
    SDL_Texture* makeCopy(SDL_Texture* texture, const SDL_Rect& source, int width, int height);
    // The region as a tile, when it is of one colour and shown larger than it is.
    std::optional<ScaledCopy> uniformTile(unsigned handle, SDL_Texture* texture, const SDL_Rect& source, int width,
                                          int height);
    SDL_Rect visibleBox(SDL_Texture* copy, int width, int height);
    SDL_Rect visibleRows(int width, int height);                // of the render target
    bool rowsOfOneTexel(int width, int height, Uint32& texel);  // of the render target
    void makeRoomFor(std::size_t bytes);
    void drop(std::size_t index);

    struct Region {
        unsigned handle;
        SDL_Rect source;
    };
    SDL_Renderer* renderer_;
    std::vector<Entry> entries_;
    // Regions found to hold more than one colour: a picture shown at ever new sizes (a
    // growing gauge, a zoom) is read back once, not at each size.
    std::vector<Region> notOneColour_;
    std::vector<Uint32> row_;  // one row of a copy, read back to find its visible box
    std::uint64_t frame_ = 0;
    std::size_t bytes_ = 0;
    std::size_t budget_ = 0;
};

}  // namespace engine
