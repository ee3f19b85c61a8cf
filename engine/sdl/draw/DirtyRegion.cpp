#include "sdl/draw/DirtyRegion.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// Two passes over strips this close cost more in per-pass work than the pixels between them.
constexpr int kJoinGap = 16;

std::int64_t areaOf(const SDL_Rect& r) { return std::int64_t(r.w) * std::int64_t(r.h); }

SDL_Rect unionOf(const SDL_Rect& a, const SDL_Rect& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.w, b.x + b.w);
    const int bottom = std::max(a.y + a.h, b.y + b.h);
    return {left, top, right - left, bottom - top};
}

bool near(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x - kJoinGap < b.x + b.w && b.x - kJoinGap < a.x + a.w && a.y - kJoinGap < b.y + b.h &&
           b.y - kJoinGap < a.y + a.h;
}

}  // namespace

void DirtyRegion::add(const SDL_Rect& rect) {
    if (rect.w <= 0 || rect.h <= 0) {
        return;
    }
    rects_[count_++] = rect;
    while (joinOneOverlap()) {
    }
    if (count_ > kMaxRects) {
        joinCheapestPair();
        while (joinOneOverlap()) {
        }
    }
}

std::int64_t DirtyRegion::area() const {
    std::int64_t total = 0;
    for (std::size_t i = 0; i < count_; ++i) {
        total += areaOf(rects_[i]);
    }
    return total;
}

bool DirtyRegion::joinOneOverlap() {
    for (std::size_t i = 0; i < count_; ++i) {
        for (std::size_t j = i + 1; j < count_; ++j) {
            if (near(rects_[i], rects_[j])) {
                join(i, j);
                return true;
            }
        }
    }
    return false;
}

void DirtyRegion::joinCheapestPair() {
    std::size_t keep = 0;
    std::size_t drop = 1;
    std::int64_t leastGrowth = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < count_; ++i) {
        for (std::size_t j = i + 1; j < count_; ++j) {
            const std::int64_t growth = areaOf(unionOf(rects_[i], rects_[j])) - areaOf(rects_[i]) - areaOf(rects_[j]);
            if (growth < leastGrowth) {
                leastGrowth = growth;
                keep = i;
                drop = j;
            }
        }
    }
    join(keep, drop);
}

void DirtyRegion::join(std::size_t keep, std::size_t drop) {
    rects_[keep] = unionOf(rects_[keep], rects_[drop]);
    rects_[drop] = rects_[--count_];
}

}  // namespace engine
