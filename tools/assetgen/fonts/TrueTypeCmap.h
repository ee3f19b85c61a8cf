#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The characters of `wanted` that the font's Unicode character map (format 4) sends to no
// glyph. Returns nothing, with the reason in `error`, when the font's tables are damaged
// or hold no such map.
std::optional<std::u32string> missingCharacters(std::span<const std::uint8_t> font, std::u32string_view wanted,
                                                std::string& error);
