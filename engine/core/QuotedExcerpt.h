// Bad input named in a message (a script or header line, a share code, an option): a short,
// harmless excerpt of it, however long it was and whatever bytes it holds.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// At most this many bytes of the input are quoted.
constexpr std::size_t kLongestQuote = 40;

// The text between single quotes, cut after kLongestQuote bytes with "..." and the whole
// length ("'abc...' (100000000 bytes)"). Every byte outside printable ASCII (control bytes,
// NUL, escape sequences, bytes of other encodings) is written as \xNN, and a backslash or a
// quote is escaped, so that a terminal or a page shows what was refused and does nothing
// with it.
std::string quotedExcerpt(std::string_view text);

}  // namespace engine
