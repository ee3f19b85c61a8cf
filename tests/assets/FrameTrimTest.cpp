// What the generator keeps of a drawn frame when it packs a sheet.
#include <cairo.h>
#include <gtest/gtest.h>

#include <vector>

#include "FrameTrim.h"

namespace {

struct Dot {
    int x, y;
};

// One drawing and the box expected for it, in canvas texels from the top left.
struct TrimCase {
    const char* name;
    std::vector<Dot> visible;  // on a 10 x 8 canvas
    int left, top, width, height;
};

class VisibleBox : public ::testing::TestWithParam<TrimCase> {};

TEST_P(VisibleBox, KeepsEveryVisibleTexelAndOneClearTexelAround) {
    cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 10, 8);
    cairo_t* cr = cairo_create(canvas);
    cairo_set_source_rgba(cr, 0.2, 0.4, 0.6, 0.01);  // faint is still visible
    for (const Dot& d : GetParam().visible) {
        cairo_rectangle(cr, d.x, d.y, 1, 1);
    }
    // One fill paints all the rectangles added above; with no dots the path is empty and the
    // canvas stays clear.
    cairo_fill(cr);
    cairo_destroy(cr);
    const assetgen::TrimBox box = assetgen::visibleBox(canvas);
    EXPECT_EQ(box.left, GetParam().left);
    EXPECT_EQ(box.top, GetParam().top);
    EXPECT_EQ(box.size.width, GetParam().width);
    EXPECT_EQ(box.size.height, GetParam().height);
    cairo_surface_destroy(canvas);
}

// For the spread case the dots cover x 2 to 7 and y 1 to 5; one clear texel around gives x 1 to 8
// and y 0 to 6, so 8 x 7 at (1, 0). At the canvas edge there is no room for the border, so the
// corner dot gets 2 x 2. An empty drawing still yields a 1 x 1 box.
INSTANTIATE_TEST_SUITE_P(Frames, VisibleBox,
                         ::testing::Values(TrimCase{"nothing_visible", {}, 0, 0, 1, 1},
                                           TrimCase{"one_texel_inside", {{4, 3}}, 3, 2, 3, 3},
                                           TrimCase{"spread_inside", {{2, 5}, {7, 1}}, 1, 0, 8, 7},
                                           TrimCase{"touching_every_edge", {{0, 0}, {9, 7}}, 0, 0, 10, 8},
                                           TrimCase{"in_the_corner", {{9, 7}}, 8, 6, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
