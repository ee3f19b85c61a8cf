/*
 * Splits text into words at spaces, tabs and carriage returns, and reads window sizes such as
 * "800x600" with sides from 1 to 16384.
 */
#include "runtime/TextWords.h"

#include <charconv>

namespace engine {

namespace {

constexpr unsigned long kMaxSide = 16384;

bool parseSide(std::string_view text, unsigned long& side) {
    auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), side);
    return !text.empty() && status == std::errc() && end == text.data() + text.size() && side > 0 && side <= kMaxSide;
}

}  // namespace

// A newline is not a space here, so callers must split lines themselves.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Takes the first word off `rest` and leaves the remainder trimmed: " down 1 2" gives "down" and
// leaves "1 2". An empty word means nothing was left.
std::string_view nextWord(std::string_view& rest) {
    rest = trim(rest);
    std::size_t end = 0;
    while (end < rest.size() && !isSpace(rest[end]))
        ++end;
    const std::string_view word = rest.substr(0, end);
    rest = trim(rest.substr(end));
    return word;
}

bool parseWindowSize(std::string_view text, Size& size) {
    const std::size_t x = text.find('x');
    unsigned long width = 0;
    unsigned long height = 0;
    // The split is at the first 'x', so in "1x2x3" the height is "2x3" and is refused. `size`
    // changes only on success.
    if (x == std::string_view::npos || !parseSide(text.substr(0, x), width) || !parseSide(text.substr(x + 1), height)) {
        return false;
    }
    size = {static_cast<float>(width), static_cast<float>(height)};
    return true;
}

}  // namespace engine
