#pragma once
#include <cairo.h>

#include <memory>
#include <vector>

#include "Picture.h"

namespace assetgen {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Draws one picture onto a transparent canvas of its size.
Surface render(const Picture& picture);

// Draws every picture, spread over the machine's cores; results in the same order.
std::vector<Surface> renderAll(const std::vector<const Picture*>& pictures);

}  // namespace assetgen
