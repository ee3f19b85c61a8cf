/*
 * Scans a Cairo image surface for texels whose alpha is not zero, then returns their box, widened
 * by a clear border and held inside the canvas, with y counted down from the top row.
 */
#include "FrameTrim.h"

#include <algorithm>
#include <cstdint>

namespace assetgen {
namespace {

constexpr int kClearBorder = 1;

bool visibleAt(const unsigned char* row, int x) {
    std::uint32_t texel;  // ARGB32 in native order: alpha is the high byte
    // Copying the four bytes into an integer lets the shift find alpha whatever the machine's byte
    // order.
    std::copy_n(row + x * 4, 4, reinterpret_cast<unsigned char*>(&texel));
    return (texel >> 24) != 0;
}

}  // namespace

TrimBox visibleBox(const cairo_surface_t* frame) {
    auto* surface = const_cast<cairo_surface_t*>(frame);
    // Pending drawing has to reach the pixel memory before it is read directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            if (visibleAt(row, x)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {0, 0, {1, 1}};
    }
    // Visible columns 0 to 9 on a canvas 20 wide become 0 to 10, a width of 11, as there is no
    // room on the left.
    left = std::max(0, left - kClearBorder);
    top = std::max(0, top - kClearBorder);
    right = std::min(width - 1, right + kClearBorder);
    bottom = std::min(height - 1, bottom + kClearBorder);
    return {left, top, {right - left + 1, bottom - top + 1}};
}

}  // namespace assetgen
