/*
 * Keeps one bit per block of texels and turns a region of the picture into the box of its visible
 * blocks. markRow sets the bits, and boxWithin reads them back through rowSpan, one block row at a
 * time. Rows must be marked before a box is asked for, because an unmarked block counts as
 * transparent and is cut away.
 */
#include "sdl/draw/AlphaBox.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {

constexpr int kWordBits = 64;

// Rounds up, so an odd last texel still gets a block: 5 texels need 3 blocks.
int blocksFor(int texels) { return (texels + AlphaBoxes::kBlockSide - 1) / AlphaBoxes::kBlockSide; }

// Bits first..last (inclusive) of a word whose lowest bit stands for column `base`.
std::uint64_t columnsOfWord(int base, int first, int last) {
    const int from = std::max(first - base, 0);
    const int to = std::min(last - base, kWordBits - 1);
    // Shifting a 64-bit word by 64 is undefined, so a mask that reaches the top bit is written out
    // whole. With base 64, first 60 and last 70, from is 0 and to is 6, which leaves bits 0 to 6.
    const std::uint64_t upTo = to == kWordBits - 1 ? ~std::uint64_t{0} : (std::uint64_t{1} << (to + 1)) - 1;
    return upTo & ~((std::uint64_t{1} << from) - 1);
}

}  // namespace

AlphaBoxes::AlphaBoxes(int width, int height) :
    known_(true),
    width_(std::max(width, 0)),
    height_(std::max(height, 0)),
    wordsPerRow_((blocksFor(width_) + kWordBits - 1) / kWordBits),
    bits_(static_cast<std::size_t>(wordsPerRow_) * static_cast<std::size_t>(blocksFor(height_)), 0) {}

void AlphaBoxes::markRow(int y, int word, std::uint64_t blockBits) {
    // Both texel rows of a block row land in the same words, so the bits are merged rather than
    // assigned.
    bits_[static_cast<std::size_t>(y / kBlockSide) * static_cast<std::size_t>(wordsPerRow_) +
          static_cast<std::size_t>(word)] |= blockBits;
}

bool AlphaBoxes::rowSpan(int blockRow, Span within, Span& found) const {
    const std::uint64_t* row =
        bits_.data() + static_cast<std::size_t>(blockRow) * static_cast<std::size_t>(wordsPerRow_);
    const int firstWord = within.first / kWordBits;
    const int lastWord = within.last / kWordBits;
    int word = firstWord;
    std::uint64_t bits = 0;
    for (; word <= lastWord; ++word) {
        bits = row[word] & columnsOfWord(word * kWordBits, within.first, within.last);
        if (bits) {
            break;
        }
    }
    if (!bits) {
        return false;
    }
    found.first = word * kWordBits + std::countr_zero(bits);
    // Needs no failure case: the word where the first loop stopped has a bit in range, so the
    // search back ends there at the latest.
    for (int back = lastWord; back >= word; --back) {
        bits = row[back] & columnsOfWord(back * kWordBits, within.first, within.last);
        if (bits) {
            found.last = back * kWordBits + (kWordBits - 1 - std::countl_zero(bits));
            break;
        }
    }
    return true;
}

SDL_Rect AlphaBoxes::boxWithin(const SDL_Rect& region) const {
    const int left = region.x;
    const int top = region.y;
    const int right = region.x + region.w;
    const int bottom = region.y + region.h;
    if (!known_ || left < 0 || top < 0 || right > width_ || bottom > height_ || left >= right || top >= bottom) {
        return region;
    }
    // Inclusive block columns: texels 3 to 6 give columns 1 to 3.
    const Span columns{left / kBlockSide, (right - 1) / kBlockSide};
    Span found{};
    int firstRow = top / kBlockSide;
    int lastRow = (bottom - 1) / kBlockSide;
    while (firstRow <= lastRow && !rowSpan(firstRow, columns, found)) {
        ++firstRow;
    }
    if (firstRow > lastRow) {
        return {left, top, 0, 0};
    }
    // Copied because later rowSpan calls overwrite found.
    Span visible = found;
    while (!rowSpan(lastRow, columns, found)) {
        --lastRow;  // stops at firstRow at the latest
    }
    // The rows between can only widen the box, and need no look once it is full.
    for (int row = firstRow; row <= lastRow && (visible.first > columns.first || visible.last < columns.last); ++row) {
        if (rowSpan(row, columns, found)) {
            visible.first = std::min(visible.first, found.first);
            visible.last = std::max(visible.last, found.last);
        }
    }
    // Blocks can stick out of the region, so the edges are cut back to it: for texels 3 to 6,
    // block 1 starts at texel 2 but the box starts at 3.
    const int boxLeft = std::max(left, visible.first * kBlockSide);
    const int boxRight = std::min(right, (visible.last + 1) * kBlockSide);
    const int boxTop = std::max(top, firstRow * kBlockSide);
    const int boxBottom = std::min(bottom, (lastRow + 1) * kBlockSide);
    return {boxLeft, boxTop, boxRight - boxLeft, boxBottom - boxTop};
}

}  // namespace engine
