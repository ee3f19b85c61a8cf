#pragma once

#include "../Pencil.h"

namespace assetgen {

// The soft shadow a figure standing on the court casts round its feet, hatched in pencil like
// the rest of the sketch: it keeps the figure on the ground instead of floating over it. It
// lies just behind the feet (the canvases end at the ground line), and shrinks and pales as
// the feet leave the ground, for a jump. `halfWidth` is half its length at rest.
void drawGroundShadow(Pencil& p, Vec feet, double halfWidth, double lift);

}  // namespace assetgen
