#pragma once
#include "sdl/draw/AlphaBox.h"

struct SDL_Surface;

namespace engine {

// What the drawing wants to know of a picture's texels, learnt in one pass over them.
struct TexelSurvey {
    bool opaque = false;  // every texel fully opaque
    bool blank = false;   // every texel opaque white, the colour of the cleared frame
    AlphaBoxes visible;   // where its visible texels lie
};

// Surveys a 32-bit picture whose alpha is the top byte of each texel (ARGB8888 or
// ABGR8888), swapping red and blue on the way when asked (ABGR8888 becomes ARGB8888; the
// caller changes the surface's format). A picture in any other format is not surveyed:
// nothing is known of it, neither opacity nor boxes.
TexelSurvey surveyTexels(SDL_Surface* surface, bool swapRedAndBlue);

}  // namespace engine
