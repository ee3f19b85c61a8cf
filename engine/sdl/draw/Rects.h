#pragma once
#include <algorithm>

#include <SDL_rect.h>

namespace engine {

// Output rectangles as drawing compares them: an empty overlap keeps its corner, with no
// negative size, so that equal inputs always give equal rectangles.
inline SDL_Rect intersection(const SDL_Rect& a, const SDL_Rect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w);
    const int bottom = std::min(a.y + a.h, b.y + b.h);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

inline bool emptyRect(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

}  // namespace engine
