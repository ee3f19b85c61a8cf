#pragma once
#include <string>
#include <string_view>

namespace board {

inline constexpr std::size_t kLongestName = 16;  // characters

// A name as the board shows it: 1 to 16 characters of letters (Latin, Greek, Cyrillic,
// Hangul, kana and CJK among them), digits, single spaces between words, and common
// punctuation; no control, invisible or markup character. "" when it is acceptable,
// otherwise why not.
std::string nameFault(std::string_view utf8);

}  // namespace board
