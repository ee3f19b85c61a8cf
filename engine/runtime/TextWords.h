#pragma once
#include <string_view>

#include "core/Math.h"

namespace engine {

// The small pieces of reading that the line formats of the runners share: scripts, the
// replay header and the command line.
bool isSpace(char c);  // space, tab or carriage return
std::string_view trim(std::string_view text);
// Splits off the first word; `rest` keeps what follows, trimmed.
std::string_view nextWord(std::string_view& rest);
// "WxH" in whole pixels, each side 1 to 16384.
bool parseWindowSize(std::string_view text, Size& size);

}  // namespace engine
