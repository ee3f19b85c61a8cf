// The changed part of a frame: rectangles gathered on a tile grid and read back as a few
// non-overlapping runs of tiles.
#include "sdl/draw/DirtyRegion.h"

#include <algorithm>
#include <utility>

#include "core/ReserveAhead.h"

namespace engine {

namespace {

// Widened before multiplying, so that a large rectangle cannot overflow int.
std::int64_t areaOf(const SDL_Rect& r) { return std::int64_t(r.w) * std::int64_t(r.h); }

SDL_Rect unionOf(const SDL_Rect& a, const SDL_Rect& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.w, b.x + b.w);
    const int bottom = std::max(a.y + a.h, b.y + b.h);
    return {left, top, right - left, bottom - top};
}

int tilesOver(int pixels) { return (pixels + DirtyRegion::kTile - 1) / DirtyRegion::kTile; }

}  // namespace

void DirtyRegion::clear() {
    // bounds_ keeps its old value here; the next add starts it afresh because added_ is empty.
    added_.clear();
    rects_.clear();
    settled_ = true;
}

// Only records the rectangle and widens the box. The tile work waits for the next read, so many
// adds in a row cost one pass.
void DirtyRegion::add(const SDL_Rect& rect) {
    if (rect.w <= 0 || rect.h <= 0) {
        return;
    }
    bounds_ = added_.empty() ? rect : unionOf(bounds_, rect);
    reserveAhead(added_, added_.size() + 1);
    added_.push_back(rect);
    settled_ = false;
}

std::int64_t DirtyRegion::area() const {
    std::int64_t total = 0;
    // The settled rectangles do not overlap, so the plain sum counts no pixel twice.
    for (const SDL_Rect& r : settled()) {
        total += areaOf(r);
    }
    return total;
}

// The tiles are laid from the corner of the box around everything added, which lies
// within the frame: so do the rectangles read back.
const std::vector<SDL_Rect>& DirtyRegion::settled() const {
    if (settled_) {
        return rects_;
    }
    settled_ = true;
    rects_.clear();
    columns_ = tilesOver(bounds_.w);
    const int rows = tilesOver(bounds_.h);
    const std::size_t count = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows);
    reserveAhead(tiles_, count);
    // Left and top start at the far edge and right and bottom at zero, so the first rectangle to
    // reach a tile sets all four through plain min and max.
    tiles_.assign(count, TileBox{kTile, kTile, 0, 0});  // none touched
    for (const SDL_Rect& r : added_) {
        markTiles(r);
    }
    reserveAhead(lastRow_, static_cast<std::size_t>(columns_));
    reserveAhead(thisRow_, static_cast<std::size_t>(columns_));
    lastRow_.clear();
    for (int row = 0; row < rows; ++row) {
        thisRow_.clear();
        const TileBox* tiles = &tiles_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_)];
        for (int first = 0; first < columns_; ++first) {
            if (tiles[first].right <= tiles[first].left) {
                continue;
            }
            int last = first;
            // Extends the run over neighbouring touched tiles, even where their boxes leave a gap
            // between them; the run's rectangle covers that gap too.
            while (last + 1 < columns_ && tiles[last + 1].right > tiles[last + 1].left) {
                ++last;
            }
            addRun(row, first, last);
            first = last;
        }
        // The rectangles this row made or extended become the candidates for the next one. A row
        // without touched tiles leaves the list empty, so nothing is joined across it.
        std::swap(lastRow_, thisRow_);
    }
    if (rects_.size() > kMaxRects) {
        // bounds_ contains everything added, so falling back to it loses no change and only
        // redraws more.
        rects_.assign(1, bounds_);
    }
    return rects_;
}

// Cuts the rectangle at the tile borders and widens each tile's box by its share. With left 10 and
// right 40, tile 0 gets 10 to 16, tile 1 gets 0 to 16 and tile 2 gets 0 to 8. Offsets stay within
// 0 to kTile, so they fit in a byte.
void DirtyRegion::markTiles(const SDL_Rect& rect) const {
    const int left = rect.x - bounds_.x;
    const int top = rect.y - bounds_.y;
    const int right = left + rect.w;
    const int bottom = top + rect.h;
    for (int row = top / kTile; row * kTile < bottom; ++row) {
        const int y = row * kTile;
        for (int column = left / kTile; column * kTile < right; ++column) {
            const int x = column * kTile;
            TileBox& box = tiles_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                                  static_cast<std::size_t>(column)];
            box.left = std::uint8_t(std::min<int>(box.left, std::max(left - x, 0)));
            box.top = std::uint8_t(std::min<int>(box.top, std::max(top - y, 0)));
            box.right = std::uint8_t(std::max<int>(box.right, std::min(right - x, kTile)));
            box.bottom = std::uint8_t(std::max<int>(box.bottom, std::min(bottom - y, kTile)));
        }
    }
}

// The run's tiles hold their boxes between its first tile's left and its last's right, and
// within the row: the rectangle over them overlaps no other row's or run's tiles.
void DirtyRegion::addRun(int row, int first, int last) const {
    const TileBox* tiles = &tiles_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_)];
    // The tallest extent in the run counts for all of it: tiles touched at 4 to 10 and 0 to 6 give
    // one rectangle from 0 to 10.
    int top = kTile;
    int bottom = 0;
    for (int column = first; column <= last; ++column) {
        top = std::min<int>(top, tiles[column].top);
        bottom = std::max<int>(bottom, tiles[column].bottom);
    }
    const int x = bounds_.x + first * kTile + tiles[first].left;
    const int right = bounds_.x + last * kTile + tiles[last].right;
    const int y = bounds_.y + row * kTile + top;
    const int yEnd = bounds_.y + row * kTile + bottom;
    for (const std::size_t above : lastRow_) {
        SDL_Rect& r = rects_[above];
        // Only an exact match of both sides is joined, since a wider or narrower run would make
        // the rectangle cover pixels outside the runs. Growing to yEnd also takes in any gap
        // between the two rows' boxes.
        if (r.x == x && r.x + r.w == right) {
            r.h = yEnd - r.y;
            thisRow_.push_back(above);
            return;
        }
    }
    // The index is taken before the push, when the size is still the new rectangle's place.
    // Indices stay valid when rects_ reallocates, which pointers would not.
    thisRow_.push_back(rects_.size());
    reserveAhead(rects_, rects_.size() + 1);
    rects_.push_back({x, y, right - x, yEnd - y});
}

}  // namespace engine
