#pragma once
#include "core/Engine.h"

// Touch tests of the buttons. All bounds are inclusive; a NaN anywhere gives false.

// True when the point lies within `radius` of `center`.
bool gl_isPointInCircle(engine::Vec2 point, engine::Vec2 center, float radius);
// True when the point lies in the square of full side `side` centred on `center`.
bool gl_isPointInSquare(engine::Vec2 point, engine::Vec2 center, float side);
// True when the point lies in the `width` by `height` rectangle centred on `center`.
bool gl_isPointInRectangle(engine::Vec2 point, engine::Vec2 center, float width, float height);
