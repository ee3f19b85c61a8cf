#pragma once
#include <cstdint>
#include <vector>

#include <SDL_rect.h>

namespace engine {

// Sprite sheets are mostly transparent margin around their frames, and SDL's software
// renderer spends as much on a transparent texel as on a visible one, which changes no
// pixel. These boxes give, for any region of a picture, the smallest rectangle holding
// every visible texel of it (alpha above zero), so that only that much is drawn.
// Visibility is kept one bit per block of kBlockSide x kBlockSide texels, a small part of
// the picture's own size; a box may therefore reach past the visible texels by less than
// a block, never fall short of them.
class AlphaBoxes {
public:
    static constexpr int kBlockSide = 2;

    AlphaBoxes() = default;             // nothing known: every region is its own box
    AlphaBoxes(int width, int height);  // a picture of this size, all transparent until marked

    // Row `y` holds a visible texel in each block column whose bit is set in `blockBits`
    // (one word of block columns 64 * `word` onwards).
    void markRow(int y, int word, std::uint64_t blockBits);

    // The box of the visible texels of `region` (texels, y down); empty (zero width and
    // height) when nothing in it is visible. A region that is not wholly inside the
    // picture, or of a picture not surveyed, is its own box.
    SDL_Rect boxWithin(const SDL_Rect& region) const;

private:
    struct Span {
        int first, last;  // block columns, inclusive
    };
    bool rowSpan(int blockRow, Span within, Span& found) const;

    bool known_ = false;
    int width_ = 0;
    int height_ = 0;
    int wordsPerRow_ = 0;
    std::vector<std::uint64_t> bits_;  // block rows top to bottom, each wordsPerRow_ words
};

}  // namespace engine
