#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include <SDL_rect.h>

namespace engine {

// The part of the output a frame has to redraw, as a few rectangles (output pixels, y
// down). Rectangles that overlap or lie close are joined, and past a handful the two whose
// joining adds the least area are joined, so that redrawing stays a few passes however
// many pictures changed. The rectangles never overlap each other.
class DirtyRegion {
public:
    static constexpr std::size_t kMaxRects = 6;

    void clear() { count_ = 0; }
    void add(const SDL_Rect& rect);  // empty ones change nothing
    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    const SDL_Rect& operator[](std::size_t index) const { return rects_[index]; }
    std::int64_t area() const;

private:
    bool joinOneOverlap();
    void joinCheapestPair();
    void join(std::size_t keep, std::size_t drop);

    std::array<SDL_Rect, kMaxRects + 1> rects_{};
    std::size_t count_ = 0;
};

}  // namespace engine
