/*
 * Paints the ground of a frame: white inside its rectangle, grained paper on whatever output lies
 * around it. clear() cuts the surround into up to four bands and tiles each with a small texture,
 * made on first need and then kept. That texture belongs to the renderer it was made with, so
 * later calls must pass the same one, and this object must go before that renderer does.
 */
#include "sdl/draw/FrameMargins.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

constexpr int kGrainSide = 128;
// The menus' dimmed paper as it shows over white.
constexpr int kPaperRed = 237, kPaperGreen = 233, kPaperBlue = 224;
constexpr int kGrainDepth = 4;  // the grain darkens and lightens by at most this much

// A small fixed generator, so that every run shows the same paper.
std::uint32_t nextRandom(std::uint32_t& state) {
    // Unsigned arithmetic wraps, which serves as the modulus; the low bits of such a sequence
    // repeat soonest, so the shift drops them.
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

Uint8 clampChannel(int value) { return static_cast<Uint8>(std::clamp(value, 0, 255)); }

SDL_Surface* paperSurface() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kGrainSide, kGrainSide, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        return nullptr;
    }
    std::uint32_t state = 0x5eed;
    for (int y = 0; y < kGrainSide; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < kGrainSide; ++x) {
            // The remainder by 9 is 0 to 8, so the shade runs from -4 to 4. All three channels
            // share it, red going from 233 to 241, which varies brightness and hardly the hue.
            const int shade = static_cast<int>(nextRandom(state) % (2 * kGrainDepth + 1)) - kGrainDepth;
            row[x] = SDL_MapRGBA(surface->format, clampChannel(kPaperRed + shade), clampChannel(kPaperGreen + shade),
                                 clampChannel(kPaperBlue + shade), 255);
        }
    }
    return surface;
}

}  // namespace

FrameMargins::~FrameMargins() {
    if (grain_) {
        SDL_DestroyTexture(grain_);
    }
}

void FrameMargins::clear(SDL_Renderer* renderer, const SDL_Rect& frame) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_RenderSetClipRect(renderer, nullptr);
    const int right = frame.x + frame.w;
    const int bottom = frame.y + frame.h;
    const bool fillsOutput = frame.x <= 0 && frame.y <= 0 && right >= width && bottom >= height;
    if (!fillsOutput) {
        // The side bands take the full height and the other two only the frame's width, so no
        // corner is painted twice. With a 1000 x 600 output and a frame 800 wide at x 100, the
        // sides are 100 wide and the others have no height.
        fillWithPaper(renderer, {0, 0, frame.x, height});
        fillWithPaper(renderer, {right, 0, width - right, height});
        fillWithPaper(renderer, {frame.x, 0, frame.w, frame.y});
        fillWithPaper(renderer, {frame.x, bottom, frame.w, height - bottom});
    }
    // Set after the bands, since the plain paper fill changes the draw colour.
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    if (fillsOutput) {
        SDL_RenderClear(renderer);
    } else {
        SDL_RenderFillRect(renderer, &frame);
    }
}

void FrameMargins::fillWithPaper(SDL_Renderer* renderer, const SDL_Rect& area) {
    // A frame reaching past the output gives a negative size here.
    if (area.w <= 0 || area.h <= 0) {
        return;
    }
    SDL_Texture* texture = grain(renderer);
    if (!texture) {
        SDL_SetRenderDrawColor(renderer, kPaperRed, kPaperGreen, kPaperBlue, 255);
        SDL_RenderFillRect(renderer, &area);
        return;
    }
    // Tiles at the picture's own size keep the grain as fine as it was made.
    SDL_RenderSetClipRect(renderer, &area);
    // A band 300 wide takes tiles at 0, 128 and 256; the clip cuts the last.
    for (int y = area.y; y < area.y + area.h; y += kGrainSide) {
        for (int x = area.x; x < area.x + area.w; x += kGrainSide) {
            const SDL_Rect tile{x, y, kGrainSide, kGrainSide};
            SDL_RenderCopy(renderer, texture, nullptr, &tile);
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

SDL_Texture* FrameMargins::grain(SDL_Renderer* renderer) {
    // A failure is remembered too, so creation is tried only once.
    if (grain_ || grainFailed_) {
        return grain_;
    }
    SDL_Surface* surface = paperSurface();
    grain_ = surface ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
    if (surface) {
        SDL_FreeSurface(surface);
    }
    grainFailed_ = grain_ == nullptr;
    if (grain_) {
        SDL_SetTextureBlendMode(grain_, SDL_BLENDMODE_NONE);
    }
    return grain_;
}

}  // namespace engine
