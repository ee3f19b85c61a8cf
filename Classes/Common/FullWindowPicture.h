#pragma once
#include "core/Engine.h"

// Full-window backgrounds are 200 x 200 pictures; this anchors one at the lower left
// corner and stretches it over the whole window, whatever its aspect ratio.
void gl_stretchOverWindow(engine::Sprite* sprite);
