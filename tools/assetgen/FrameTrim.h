#pragma once
#include <cairo.h>

#include "ShelfPacker.h"

namespace assetgen {

// The part of a drawn frame a sheet keeps: the box of its visible texels, one clear texel
// wider on every side it can be, so that a filtering renderer blends the frame's edge with
// the same transparent neighbours it had in the whole canvas. A frame with nothing visible
// keeps one clear texel.
struct TrimBox {
    int left = 0;
    int top = 0;
    Size size;
};

TrimBox visibleBox(const cairo_surface_t* frame);

}  // namespace assetgen
