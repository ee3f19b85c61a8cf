#pragma once
#include <string>
#include <vector>

#include "ShelfPacker.h"

namespace assetgen {

struct PlistFrame {
    std::string name;
    PackedRect place;  // of the kept part, in the texture
    Size size;         // of the kept part
    PackedRect kept;   // where the kept part lies in the drawn canvas, from its top left
    Size canvas;       // the whole drawn frame, as the game sizes it
};

// A sprite-sheet property list, format 2: unrotated frames, trimmed or whole.
std::string sheetPlist(const std::vector<PlistFrame>& frames, const std::string& textureFileName, Size texture);

}  // namespace assetgen
