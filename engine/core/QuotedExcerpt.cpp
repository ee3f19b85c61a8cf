/*
 * Cuts the input first and escapes it byte by byte afterwards, so the limit counts input bytes and
 * the quote can grow to four times that length.
 */
#include "core/QuotedExcerpt.h"

namespace engine {

namespace {

void appendEscaped(std::string& out, char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '\'') {
        out += '\\';
        out += c;
    } else if (byte >= 0x20 && byte < 0x7f) {
        out += c;
    } else {
        constexpr char kDigits[] = "0123456789abcdef";
        out += "\\x";
        // High half first: byte 0x1b is written as \x1b.
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0xf];
    }
}

}  // namespace

std::string quotedExcerpt(std::string_view text) {
    const std::string_view shown = text.substr(0, kLongestQuote);
    std::string out = "'";
    for (char c : shown) {
        appendEscaped(out, c);
    }
    if (shown.size() == text.size()) {
        return out + "'";
    }
    return out + "...' (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace engine
