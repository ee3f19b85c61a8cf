#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include <SDL_render.h>

namespace engine {

// Pictures shown larger or smaller than their texels (full-window backgrounds stretched
// from a small picture; every sprite at a window size other than the design's) cost SDL's
// software renderer a scaled blend each frame, several times a plain one. Each region is
// scaled once into a texture of the size it is shown at, which is then drawn as a plain
// copy; every scaled picture goes this way, so that its pixels never depend on whether
// the copy was there before. Copies unused the longest go first when the budget is full.
class ScaledCopies {
public:
    explicit ScaledCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    void startFrame(std::size_t frameBytes);
    // The copy of `source` (texels of `texture`, key `handle`) at `width` x `height`, made
    // now if need be; null when it cannot be made.
    SDL_Texture* find(unsigned handle, SDL_Texture* texture, const SDL_Rect& source, int width, int height);
    void forget(unsigned handle);  // the texture is going away
    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        unsigned handle;
        SDL_Rect source;
        int width, height;
        SDL_Texture* copy;
        std::uint64_t lastUsed;
    };
    SDL_Texture* makeCopy(SDL_Texture* texture, const SDL_Rect& source, int width, int height);
    void makeRoomFor(std::size_t bytes);
    void drop(std::size_t index);

    SDL_Renderer* renderer_;
    std::vector<Entry> entries_;
    std::uint64_t frame_ = 0;
    std::size_t bytes_ = 0;
    std::size_t budget_ = 0;
};

}  // namespace engine
