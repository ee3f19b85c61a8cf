/*
 * Packs rectangles into rows called shelves and searches for a texture width that works. The
 * public function sorts indices by height and picks a starting width; the helper lays out one
 * attempt at a given width. Places are stored under the original index, so sorting never disturbs
 * the caller's order.
 */
#include "ShelfPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace assetgen {
namespace {

std::optional<Packing> packWithWidth(const std::vector<Size>& sizes, const std::vector<size_t>& order, int padding,
                                     int shelfWidth, int maxSide) {
    Packing packing;
    packing.places.resize(sizes.size());
    int x = 0, y = 0, shelfHeight = 0, usedWidth = 0;
    for (size_t index : order) {
        const Size& s = sizes[index];
        if (s.width > shelfWidth) return std::nullopt;
        // The x > 0 test keeps a new shelf from being closed while still empty.
        if (x > 0 && x + s.width > shelfWidth) {
            y += shelfHeight + padding;
            x = 0;
            shelfHeight = 0;
        }
        packing.places[index] = {x, y};
        x += s.width + padding;
        shelfHeight = std::max(shelfHeight, s.height);
        // The padding after the last frame is not part of the used width.
        usedWidth = std::max(usedWidth, x - padding);
    }
    packing.texture = {usedWidth, y + shelfHeight};
    if (packing.texture.width > maxSide || packing.texture.height > maxSide) return std::nullopt;
    return packing;
}

}  // namespace

std::optional<Packing> packShelves(const std::vector<Size>& sizes, int padding, int maxSide) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].height > sizes[b].height; });
    double area = 0;
    int widest = 0;
    for (const Size& s : sizes) {
        area += static_cast<double>(s.width + padding) * (s.height + padding);
        widest = std::max(widest, s.width);
    }
    // Start near a square and widen until everything fits under the height limit.
    int width = std::max(widest, static_cast<int>(std::ceil(std::sqrt(area))));
    for (; width <= maxSide; width += 64) {
        if (auto packing = packWithWidth(sizes, order, padding, width, maxSide)) return packing;
    }
    // Steps of 64 can jump over the limit: from 1000 with maxSide 1024 the next width is 1064, so
    // the full 1024 is tried here.
    return packWithWidth(sizes, order, padding, maxSide, maxSide);
}

}  // namespace assetgen
