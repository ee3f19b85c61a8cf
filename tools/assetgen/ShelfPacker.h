#pragma once
#include <optional>
#include <vector>

namespace assetgen {

struct Size {
    int width = 0;
    int height = 0;
};

struct PackedRect {
    int x = 0;
    int y = 0;
};

struct Packing {
    std::vector<PackedRect> places;  // in the order of the input sizes
    Size texture;
};

// Shelves of frames sorted by height, tallest first, left to right and then down.
// Frames are never rotated. Empty when the frames do not fit maxSide × maxSide.
std::optional<Packing> packShelves(const std::vector<Size>& sizes, int padding, int maxSide);

}  // namespace assetgen
