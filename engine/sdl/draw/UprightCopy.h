#pragma once
#include <SDL_rect.h>

#include "core/Math.h"
#include "core/Renderer.h"

namespace engine {

// Most quads are pictures standing upright, unrotated and unmirrored, one colour over all
// corners, showing a whole-texel rectangle of their texture. SDL's software renderer
// draws those fastest as a rectangle copy (a plain blit when the sizes match, with no
// cutting into tiles), so they are recognised here and given as whole-pixel rectangles.
struct UprightCopy {
    SDL_Rect source;       // texels
    SDL_Rect destination;  // output pixels, y down
    SDL_Color colour;
    bool unscaled() const { return source.w == destination.w && source.h == destination.h; }
};

// False when the quad (engine corners: bottom-left, bottom-right, top-right, top-left, y up)
// is not such a picture. A quad narrower or lower than half a pixel comes out empty.
bool asUprightCopy(const Vertex* quad, Size textureSize, float frameHeight, UprightCopy& copy);

// An unscaled copy cut down to `part` of its source (texels within it), the destination
// cut alike, so that what it draws of that part lands where it did.
UprightCopy cutTo(const UprightCopy& copy, const SDL_Rect& part);

}  // namespace engine
