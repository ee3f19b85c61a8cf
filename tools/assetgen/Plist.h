#pragma once
#include <string>
#include <vector>

#include "ShelfPacker.h"

namespace assetgen {

struct PlistFrame {
    std::string name;
    PackedRect place;
    Size size;
};

// A sprite-sheet property list, format 2: untrimmed, unrotated frames.
std::string sheetPlist(const std::vector<PlistFrame>& frames, const std::string& textureFileName, Size texture);

}  // namespace assetgen
