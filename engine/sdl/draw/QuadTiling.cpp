#include "sdl/draw/QuadTiling.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Half of the measured limit, for a margin.
constexpr double kSafeAreaTimesSpan = 268435456.0;  // 2^28
// Colour is interpolated like a texture coordinate with a span of 256 steps.
constexpr float kColourSpan = 256.0f;
constexpr int kMaxTilesPerSide = 64;

struct Corner {
    float x, y, u, v, r, g, b, a;
};

Corner cornerOf(const Vertex& v) { return {v.x, v.y, v.u, v.v, float(v.r), float(v.g), float(v.b), float(v.a)}; }

Corner mix(const Corner& p, const Corner& q, float t) {
    // The ends are kept exact, so that an uncut quad keeps its corners bit for bit.
    auto m = [t](float a, float b) { return t == 0.0f ? a : t == 1.0f ? b : a + (b - a) * t; };
    return {m(p.x, q.x), m(p.y, q.y), m(p.u, q.u), m(p.v, q.v), m(p.r, q.r), m(p.g, q.g), m(p.b, q.b), m(p.a, q.a)};
}

// s runs from the left edge to the right edge, t from the bottom edge to the top edge.
Corner at(const Corner (&c)[4], float s, float t) { return mix(mix(c[0], c[1], s), mix(c[3], c[2], s), t); }

Uint8 channel(float value) { return static_cast<Uint8>(std::clamp(std::lround(value), 0L, 255L)); }

SDL_Vertex toSdl(const Corner& c, float frameHeight) {
    return SDL_Vertex{{c.x, frameHeight - c.y}, {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}, {c.u, c.v}};
}

struct Bounds {
    float left, right, bottom, top;
};

Bounds boundsOf(const Corner* corners, int count, float Corner::*x, float Corner::*y) {
    Bounds b{corners[0].*x, corners[0].*x, corners[0].*y, corners[0].*y};
    for (int i = 1; i < count; ++i) {
        b.left = std::min(b.left, corners[i].*x);
        b.right = std::max(b.right, corners[i].*x);
        b.bottom = std::min(b.bottom, corners[i].*y);
        b.top = std::max(b.top, corners[i].*y);
    }
    return b;
}

bool allFinite(const Corner (&c)[4]) {
    return std::all_of(std::begin(c), std::end(c), [](const Corner& k) {
        return std::isfinite(k.x) && std::isfinite(k.y) && std::isfinite(k.u) && std::isfinite(k.v);
    });
}

bool outsideFrame(const Bounds& b, Size frame) {
    return b.right < 0 || b.top < 0 || b.left > frame.width || b.bottom > frame.height;
}

bool isUpright(const Corner (&c)[4]) {
    return c[0].y == c[1].y && c[3].y == c[2].y && c[0].x == c[3].x && c[1].x == c[2].x;
}

// The blit path turns each tile's corners into whole pixels on its own (position and size
// separately), which can leave a one-pixel gap between neighbouring tiles. Putting the
// corners of an upright quad's tiles on whole pixels first makes the tiles meet exactly.
Corner onWholePixel(Corner c) {
    c.x = std::round(c.x);
    c.y = std::round(c.y);
    return c;
}

}  // namespace

int tilesPerSide(float pixelWidth, float pixelHeight, float texelSpan) {
    const double load = double(pixelWidth) * double(pixelHeight) * double(std::max(texelSpan, kColourSpan));
    if (load <= kSafeAreaTimesSpan) {
        return 1;
    }
    // Cutting into n x n tiles divides the area by n^2 and the span by n.
    const int tiles = static_cast<int>(std::ceil(std::cbrt(load / kSafeAreaTimesSpan)));
    return std::min(tiles, kMaxTilesPerSide);
}

void appendQuadTiles(const Vertex* quad, const QuadTarget& target, std::vector<SDL_Vertex>& out) {
    const Corner corners[4] = {cornerOf(quad[0]), cornerOf(quad[1]), cornerOf(quad[2]), cornerOf(quad[3])};
    if (!allFinite(corners)) {
        return;
    }
    const Bounds pixels = boundsOf(corners, 4, &Corner::x, &Corner::y);
    if (outsideFrame(pixels, target.frame)) {
        return;
    }
    const Bounds texels = boundsOf(corners, 4, &Corner::u, &Corner::v);
    const float span = std::max((texels.right - texels.left) * target.textureSize.width,
                                (texels.top - texels.bottom) * target.textureSize.height);
    const int n = tilesPerSide(pixels.right - pixels.left, pixels.top - pixels.bottom, span);
    const float step = 1.0f / float(n);
    const bool snap = n > 1 && isUpright(corners);
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            const float s0 = float(column) * step, s1 = float(column + 1) * step;
            const float t0 = float(row) * step, t1 = float(row + 1) * step;
            // Top-left, top-right, bottom-right, bottom-left: the order in which SDL's
            // software renderer recognises an upright rectangle and copies it with a
            // scaled blit, three times faster than filling two triangles.
            const Corner tile[4] = {at(corners, s0, t1), at(corners, s1, t1), at(corners, s1, t0), at(corners, s0, t0)};
            if (n > 1 && outsideFrame(boundsOf(tile, 4, &Corner::x, &Corner::y), target.frame)) {
                continue;
            }
            for (const Corner& c : tile) {
                out.push_back(toSdl(snap ? onWholePixel(c) : c, target.frame.height));
            }
        }
    }
}

}  // namespace engine
