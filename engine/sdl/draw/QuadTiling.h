#pragma once
#include <vector>

#include <SDL_render.h>

#include "core/Math.h"
#include "core/Renderer.h"

namespace engine {

// SDL's software triangle filler overflows (and crashes) when a triangle's pixel area
// times the texels it spans grows past about 2^29: a full-window 1920x1080 picture from
// a 300-pixel texture region is enough. Quads are therefore cut into tiles small enough
// for it, which changes nothing on screen. Quads wholly outside the frame, or with
// coordinates that are not finite, are dropped.
struct QuadTarget {
    Size frame;        // output pixels
    Size textureSize;  // texels; zero for an untextured quad
};

// Appends the quad (engine corners: bottom-left, bottom-right, top-right, top-left, y up)
// as one or more quads of SDL vertices (y down), corners from the top left clockwise.
void appendQuadTiles(const Vertex* quad, const QuadTarget& target, std::vector<SDL_Vertex>& out);

// Tiles per side for a quad of this pixel extent and texel span.
int tilesPerSide(float pixelWidth, float pixelHeight, float texelSpan);

}  // namespace engine
