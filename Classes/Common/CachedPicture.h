#pragma once
#include "core/Engine.h"

// Pictures made from the data manager's frame cache and added to a parent. A frame
// missing from the cache gives an empty picture, so the layout stays as it is.

// Anchored, scaled by the X scale and placed at `position` (window pixels).
engine::Sprite* gl_addPicture(engine::Node* parent, const char* frameName, engine::Vec2 anchor, engine::Vec2 position,
                              int zOrder);

// A full-window background from a 200 x 200 frame, stretched over the window.
engine::Sprite* gl_addBackground(engine::Node* parent, const char* frameName, int zOrder);
