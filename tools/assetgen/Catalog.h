#pragma once
#include <vector>

#include "Picture.h"

namespace assetgen {

// Everything the game loads: the sheets in the data manager's load order, then the
// pictures that are loaded from their own files.
struct Catalog {
    std::vector<Sheet> sheets;
    std::vector<Picture> files;
};

Catalog buildCatalog();

}  // namespace assetgen
