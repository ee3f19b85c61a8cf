#pragma once
#include <string>
#include <string_view>

#include <cstddef>

namespace engine {

// The longest code a link may carry: hours of play, every hold with a finger that keeps
// moving, fit in a fraction of it, and a page decodes it in a blink. Anything longer is
// refused before a byte of it is read.
constexpr std::size_t kMaxShareCodeLength = 1 << 18;

// A recorded session in a form short enough for a link's fragment: the replay header's
// lines as they are, then each input as a kind, the frames since the one before and, for a
// touch, its point as the change from the last point in sixteenths of a pixel (or the exact
// floats where a point is no whole sixteenth), all in variable-length numbers, then base64
// with the URL alphabet and no padding. Decoding gives back the very text that was encoded.
//
// Only what the recorder writes can be shared: header comment lines and "<frame> down|
// move|up <x> <y>", "<frame> back|background|foreground|quit", in the recorder's own
// spelling.
// A session whose code would pass kMaxShareCodeLength is not shared: its link would not open.
bool encodeShareCode(std::string_view replay, std::string& code, std::string& error);
// False, with what is wrong, for a code that is damaged or not ours; never reads out of it.
bool decodeShareCode(std::string_view code, std::string& replay, std::string& error);

}  // namespace engine
