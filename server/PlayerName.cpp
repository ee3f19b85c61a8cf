/*
 * Checks a player's name in one pass and reports the first fault met. nameFault takes code points
 * off the front of its own view with takeCodePoint, tests each with isAllowed, and carries only a
 * count and the previous character between rounds.
 */
#include "PlayerName.h"

#include <optional>

namespace board {

namespace {

constexpr std::string_view kPunctuation = ".,!?'-_()&:;#+*/@~=%$^[]{}|";

// One code point from the front of the text, which loses it; nothing for a malformed,
// overlong or surrogate sequence.
std::optional<char32_t> takeCodePoint(std::string_view& text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    // Length 0 means a stray continuation byte or a lead of 0xF8 and above. The size test keeps
    // the reads below inside the text.
    if (length == 0 || text.size() < length) return std::nullopt;
    // The shift leaves the lead's payload bits: for length 3, 0x7F >> 3 is 0x0F, so 0xE4 gives 4.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
        point = (point << 6) | (byte(i) & 0x3F);
    }
    // Indexed by length. The bytes C0 80 decode to 0, below the 0x80 that two bytes must reach,
    // and are refused.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
    text.remove_prefix(length);
    return point;
}

bool within(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

bool isLetter(char32_t c) {
    return within(c, 'a', 'z') || within(c, 'A', 'Z') ||
           (within(c, 0xC0, 0x24F) && c != 0xD7 && c != 0xF7) ||                                   // Latin with accents
           within(c, 0x370, 0x3FF) || within(c, 0x400, 0x4FF) ||                                   // Greek, Cyrillic
           within(c, 0x1100, 0x11FF) || within(c, 0x3131, 0x318E) || within(c, 0xAC00, 0xD7A3) ||  // Hangul
           within(c, 0x3041, 0x3096) || within(c, 0x30A1, 0x30FA) || c == 0x30FC ||                // kana
           within(c, 0x4E00, 0x9FFF);                                                              // CJK ideographs
}

bool isAllowed(char32_t c) {
    // The 0x80 test must precede the cast: U+202E cut to a char would be 0x2E, a full stop, and
    // pass.
    return isLetter(c) || within(c, '0', '9') || c == ' ' ||
           (c < 0x80 && kPunctuation.find(static_cast<char>(c)) != std::string_view::npos);
}

}  // namespace

std::string nameFault(std::string_view utf8) {
    std::size_t count = 0;
    // Starting as a space lets the doubled-space test catch a leading space too.
    char32_t previous = ' ';
    while (!utf8.empty()) {
        const std::optional<char32_t> c = takeCodePoint(utf8);
        if (!c) return "the name is not UTF-8 text";
        if (!isAllowed(*c)) return "the name holds a character a name may not have";
        if (*c == ' ' && previous == ' ') return "the name begins with a space or holds two together";
        previous = *c;
        // Counts code points, not bytes: sixteen three-byte ideographs, 48 bytes, still fit.
        if (++count > kLongestName) return "the name is longer than 16 characters";
    }
    if (count == 0) return "the name is empty";
    if (previous == ' ') return "the name ends with a space";
    return "";
}

}  // namespace board
