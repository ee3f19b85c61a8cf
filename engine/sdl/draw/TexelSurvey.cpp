/*
 * Walks a picture's texels once to learn whether all are opaque, whether all are opaque white, and
 * which 2x2 blocks hold a visible texel. Each row is cut into words of 64 block columns; a word's
 * AND of texels is folded into its row's facts and those into the picture's, while its block bits
 * go to the boxes. Red and blue can be exchanged in place during the same pass.
 */
#include "sdl/draw/TexelSurvey.h"

#include <SDL_surface.h>

#include <cstdint>

namespace engine {

namespace {

constexpr Uint32 kAlphaMask = 0xff000000u;
constexpr Uint32 kOpaqueWhite = 0xffffffffu;
constexpr int kBlockColumnsPerWord = 64;

// The texels are reached directly through `pixels`, so a surface that must be locked first is
// refused along with the other formats.
bool alphaOnTop(const SDL_Surface* surface) {
    const Uint32 format = surface->format->format;
    return (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888) && !SDL_MUSTLOCK(surface);
}

// Alpha and green stay put while the outer two colour bytes trade places: 0xff102030 becomes
// 0xff302010.
Uint32 swapped(Uint32 p) { return (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16); }

// What every texel of a row has in common.
struct RowFacts {
    Uint32 allAlpha = kAlphaMask;  // AND of every texel's alpha
    Uint32 allTexels = kOpaqueWhite;
};

static_assert(AlphaBoxes::kBlockSide == 2, "the loop below takes a block's two texels of a row at a time");

// One word of block columns: its texels two at a time, the facts gathered word by word,
// which keeps the loop several times faster than a texel at a time.
template <bool kSwap>
std::uint64_t surveyWord(Uint32* texels, int count, RowFacts& facts) {
    std::uint64_t blocks = 0;
    Uint32 all = kOpaqueWhite;
    int x = 0;
    // Bit n stands for texels 2n and 2n+1 and is set when either has any alpha. The facts use the
    // values from before the swap, which changes neither alpha nor white.
    for (int bit = 0; x + 1 < count; x += 2, ++bit) {
        const Uint32 p = texels[x];
        const Uint32 q = texels[x + 1];
        all &= p & q;
        blocks |= std::uint64_t{((p | q) & kAlphaMask) != 0} << bit;
        if constexpr (kSwap) {
            texels[x] = swapped(p);
            texels[x + 1] = swapped(q);
        }
    }
    // An odd count leaves one texel with a block to itself: with 5 texels the pairs fill bits 0
    // and 1, and texel 4 sets bit 2.
    if (x < count) {
        const Uint32 p = texels[x];
        all &= p;
        blocks |= std::uint64_t{(p & kAlphaMask) != 0} << (x / 2);
        if constexpr (kSwap) {
            texels[x] = swapped(p);
        }
    }
    facts.allAlpha &= all;
    facts.allTexels &= all;
    return blocks;
}

template <bool kSwap>
RowFacts surveyRow(Uint32* row, int width, AlphaBoxes& boxes, int y) {
    RowFacts facts;
    constexpr int kTexelsPerWord = kBlockColumnsPerWord * AlphaBoxes::kBlockSide;
    // A word covers 128 texels, so a row 300 wide is taken as 128, 128 and 44.
    for (int start = 0, word = 0; start < width; start += kTexelsPerWord, ++word) {
        const int count = width - start < kTexelsPerWord ? width - start : kTexelsPerWord;
        if (const std::uint64_t blocks = surveyWord<kSwap>(row + start, count, facts)) {
            boxes.markRow(y, word, blocks);
        }
    }
    return facts;
}

}  // namespace

TexelSurvey surveyTexels(SDL_Surface* surface, bool swapRedAndBlue) {
    TexelSurvey survey;
    if (!surface || !alphaOnTop(surface)) {
        return survey;
    }
    survey.visible = AlphaBoxes(surface->w, surface->h);
    Uint32 allAlpha = kAlphaMask;
    Uint32 allTexels = kOpaqueWhite;
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a row may be padded beyond its texels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        const RowFacts facts = swapRedAndBlue ? surveyRow<true>(row, surface->w, survey.visible, y)
                                              : surveyRow<false>(row, surface->w, survey.visible, y);
        allAlpha &= facts.allAlpha;
        allTexels &= facts.allTexels;
    }
    survey.opaque = (allAlpha & kAlphaMask) == kAlphaMask;
    survey.blank = allTexels == kOpaqueWhite;
    return survey;
}

}  // namespace engine
