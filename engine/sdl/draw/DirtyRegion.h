#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include <SDL_rect.h>

namespace engine {

// The part of the output a frame has to redraw, as rectangles (output pixels, y down) that
// never overlap. What is added is gathered on a grid of small tiles, each keeping the box of
// what fell in it; each row's run of touched tiles becomes one rectangle, joined with the
// one below when both span the same pixels. Drifting pictures that overlap thus cost the
// tiles they touch, not the box around them all, which would span the whole sky. Past
// kMaxRects the region is the one box around everything added, so that redrawing stays a
// bounded number of passes however scattered the changes.
class DirtyRegion {
public:
    static constexpr std::size_t kMaxRects = 256;
    static constexpr int kTile = 16;

    void clear();
    void add(const SDL_Rect& rect);  // empty ones change nothing
    bool empty() const { return added_.empty(); }
    std::size_t size() const { return settled().size(); }
    const SDL_Rect& operator[](std::size_t index) const { return settled()[index]; }
    std::int64_t area() const;

private:
    // What fell in one tile, in pixels from its corner; right <= left while none did.
    struct TileBox {
        std::uint8_t left, top, right, bottom;
    };

    const std::vector<SDL_Rect>& settled() const;
    void markTiles(const SDL_Rect& rect) const;
    void addRun(int row, int first, int last) const;

    std::vector<SDL_Rect> added_;
    SDL_Rect bounds_{};  // around everything added
    // Worked out from added_ when first read.
    mutable bool settled_ = true;
    mutable int columns_ = 0;
    mutable std::vector<TileBox> tiles_;
    mutable std::vector<SDL_Rect> rects_;
    mutable std::vector<std::size_t> lastRow_;  // rects_ that reach the row above
    mutable std::vector<std::size_t> thisRow_;
};

}  // namespace engine
