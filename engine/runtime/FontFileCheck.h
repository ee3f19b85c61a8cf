#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Why a file that begins with `start` and holds `fileSize` bytes is not a whole TrueType
// or OpenType font ("" when it is): a table directory whose every table lies inside the
// file. FreeType reads tables only when it needs them, so a font cut short opens without a
// word and draws nothing, or half its glyphs, later.
std::string fontDamage(std::string_view start, std::uintmax_t fileSize);

// "" when the font file can be used, else why not.
std::string fontFileDamage(const std::string& path);

}  // namespace engine
