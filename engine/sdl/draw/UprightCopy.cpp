#include "sdl/draw/UprightCopy.h"

#include <cmath>

namespace engine {

namespace {

// Texture coordinates are floats made from whole texel positions; anything further off
// than this is a genuinely fractional region and is left to the triangle filler.
constexpr float kTexelSlack = 1.0f / 256.0f;

bool wholeTexel(float coordinate, float size, int& texel) {
    const float position = coordinate * size;
    const float nearest = std::round(position);
    if (!std::isfinite(position) || std::fabs(position - nearest) > kTexelSlack) {
        return false;
    }
    texel = static_cast<int>(nearest);
    return true;
}

bool sameColour(const Vertex* q) {
    for (int i = 1; i < 4; ++i) {
        if (q[i].r != q[0].r || q[i].g != q[0].g || q[i].b != q[0].b || q[i].a != q[0].a) {
            return false;
        }
    }
    return true;
}

bool upright(const Vertex* q) {
    const bool square = q[0].y == q[1].y && q[3].y == q[2].y && q[0].x == q[3].x && q[1].x == q[2].x;
    const bool straightTexels = q[0].u == q[3].u && q[1].u == q[2].u && q[0].v == q[1].v && q[3].v == q[2].v;
    // Left to right on screen is left to right in the texture, top to bottom likewise.
    const bool unmirrored = q[0].x < q[1].x && q[0].y < q[3].y && q[0].u < q[1].u && q[3].v < q[0].v;
    return square && straightTexels && unmirrored && std::isfinite(q[0].x + q[1].x + q[0].y + q[3].y);
}

// The first edge on a whole pixel; the extent kept exactly when it is a whole number of
// pixels, so that a picture shown at its own size stays a plain copy wherever it moves.
void wholePixelSpan(float from, float to, int& start, int& length) {
    start = static_cast<int>(std::lround(from));
    const float extent = to - from;
    const float nearest = std::round(extent);
    length = std::fabs(extent - nearest) <= kTexelSlack ? static_cast<int>(nearest)
                                                        : static_cast<int>(std::lround(to)) - start;
}

}  // namespace

bool asUprightCopy(const Vertex* q, Size textureSize, float frameHeight, UprightCopy& copy) {
    if (textureSize.width <= 0 || textureSize.height <= 0 || !upright(q) || !sameColour(q)) {
        return false;
    }
    int left = 0, right = 0, top = 0, bottom = 0;
    if (!wholeTexel(q[0].u, textureSize.width, left) || !wholeTexel(q[1].u, textureSize.width, right) ||
        !wholeTexel(q[3].v, textureSize.height, top) || !wholeTexel(q[0].v, textureSize.height, bottom)) {
        return false;
    }
    copy.source = {left, top, right - left, bottom - top};
    wholePixelSpan(q[0].x, q[1].x, copy.destination.x, copy.destination.w);
    wholePixelSpan(frameHeight - q[3].y, frameHeight - q[0].y, copy.destination.y, copy.destination.h);
    copy.colour = {q[0].r, q[0].g, q[0].b, q[0].a};
    return true;
}

UprightCopy cutTo(const UprightCopy& copy, const SDL_Rect& part) {
    UprightCopy cut = copy;
    cut.source = part;
    cut.destination = {copy.destination.x + (part.x - copy.source.x), copy.destination.y + (part.y - copy.source.y),
                       part.w, part.h};
    return cut;
}

}  // namespace engine
