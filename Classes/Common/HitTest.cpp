/*
 * Decides whether a touch falls on a round, square or rectangular area given by its centre; the
 * square test reuses the rectangle one.
 */
#include "Common/HitTest.h"

#include <cmath>

bool gl_isPointInCircle(engine::Vec2 point, engine::Vec2 center, float radius) {
    const float dx = point.x - center.x;
    const float dy = point.y - center.y;
    // Offsets 3 and 4 with radius 5 lie on the edge and count as inside.
    return std::sqrt(dx * dx + dy * dy) <= radius;
}

bool gl_isPointInSquare(engine::Vec2 point, engine::Vec2 center, float side) {
    return gl_isPointInRectangle(point, center, side, side);
}

// Width 10 about x 100 accepts 95 to 105.
bool gl_isPointInRectangle(engine::Vec2 point, engine::Vec2 center, float width, float height) {
    // Written as "inside" comparisons so that a NaN fails every one of them.
    const float halfWidth = width / 2.0f;
    const float halfHeight = height / 2.0f;
    return point.x <= center.x + halfWidth && point.x >= center.x - halfWidth && point.y <= center.y + halfHeight &&
           point.y >= center.y - halfHeight;
}
