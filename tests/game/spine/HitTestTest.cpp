/*
 * Pins the borders of the circle, rectangle and square hit tests: a point exactly on the edge is
 * inside, one slightly beyond is outside, and a shape of size zero holds its own centre. NaN, in
 * the places tried here, counts as outside. Circle and rectangle run through tables whose `what`
 * text names the failing row.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Common/HitTest.h"

namespace {

// A comparison such as <= is false with NaN, so a test written as "distance <= radius" rejects it,
// while "not distance > radius" would accept it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct CircleCase {
    const char* what;
    engine::Vec2 point;
    engine::Vec2 center;
    float radius;
    bool inside;
};

TEST(HitTest, CircleIncludesItsBoundary) {
    // Offsets 3 and 4 give a distance of exactly 5, free of rounding; 4.01 in place of 4 gives
    // about 5.008. An offset of 8 with 10 is inside only if 10 is the radius, as half of it would
    // reach just 5.
    const CircleCase cases[] = {
        {"on the circle (3-4-5)", {103, 204}, {100, 200}, 5, true},
        {"just beyond the circle", {103, 204.01f}, {100, 200}, 5, false},
        {"third argument is a radius, not a diameter", {108, 200}, {100, 200}, 10, true},
        {"zero radius, the centre", {100, 200}, {100, 200}, 0, true},
        {"zero radius, next to the centre", {100.01f, 200}, {100, 200}, 0, false},
        {"NaN point", {kNaN, 200}, {100, 200}, 5, false},
        {"NaN radius", {100, 200}, {100, 200}, kNaN, false},
    };
    for (const CircleCase& c : cases) {
        EXPECT_EQ(gl_isPointInCircle(c.point, c.center, c.radius), c.inside) << c.what;
    }
}

struct RectangleCase {
    const char* what;
    engine::Vec2 point;
    float width;
    float height;
    bool inside;
};

// Width 200 spans x from 400 to 600 and height 80 spans y from 260 to 340. The point (590, 310)
// fails if the height is used for x, and the row 4000 wide passes wrongly if the width is used for
// y.
TEST(HitTest, RectangleIncludesEveryEdge) {
    // Centred on (500, 300).
    const RectangleCase cases[] = {
        {"right edge", {600, 300}, 200, 80, true},
        {"left edge", {400, 300}, 200, 80, true},
        {"top edge", {500, 340}, 200, 80, true},
        {"bottom edge", {500, 260}, 200, 80, true},
        {"corner", {600, 340}, 200, 80, true},
        {"right half of a wide button", {590, 310}, 200, 80, true},
        {"beyond the right edge", {600.1f, 300}, 200, 80, false},
        {"beyond the left edge", {399.9f, 300}, 200, 80, false},
        {"just below a wide button", {500, 259.9f}, 4000, 80, false},
        {"just above", {500, 340.1f}, 200, 80, false},
        {"zero size, the centre", {500, 300}, 0, 0, true},
        {"zero size, off the centre", {500, 300.01f}, 0, 0, false},
        {"NaN point", {500, kNaN}, 200, 80, false},
        {"NaN width", {500, 300}, kNaN, 80, false},
    };
    for (const RectangleCase& c : cases) {
        EXPECT_EQ(gl_isPointInRectangle(c.point, {500, 300}, c.width, c.height), c.inside) << c.what;
    }
}

TEST(HitTest, SquareSideIsTheFullSideLength) {
    // A side of 100 spans 50 to 150 on both axes.
    const engine::Vec2 center{100, 100};
    EXPECT_TRUE(gl_isPointInSquare({150, 150}, center, 100)) << "corner";
    EXPECT_TRUE(gl_isPointInSquare({50, 100}, center, 100)) << "left edge";
    EXPECT_FALSE(gl_isPointInSquare({150.01f, 100}, center, 100)) << "beyond the right edge";
    EXPECT_FALSE(gl_isPointInSquare({100, 49.99f}, center, 100)) << "below the bottom edge";
    EXPECT_TRUE(gl_isPointInSquare(center, center, 0)) << "zero side, the centre";
    EXPECT_FALSE(gl_isPointInSquare({100.01f, 100}, center, 0)) << "zero side, off the centre";
    EXPECT_FALSE(gl_isPointInSquare({kNaN, kNaN}, center, 100)) << "NaN point";
}

}  // namespace
