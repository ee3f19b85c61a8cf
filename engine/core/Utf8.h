#pragma once
#include <cstddef>
#include <string_view>

namespace engine {

// Bytes of the well-formed UTF-8 sequence that starts `text` at `at`, 0 when none does
// (a stray byte, a cut sequence, an overlong form, a surrogate, a code point past
// U+10FFFF). `codePoint`, when given, receives what the sequence encodes.
std::size_t utf8SequenceAt(std::string_view text, std::size_t at, char32_t* codePoint = nullptr);

}  // namespace engine
