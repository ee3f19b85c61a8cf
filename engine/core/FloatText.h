// Float <-> decimal text without the floating-point std::to_chars/std::from_chars, which not
// every standard library we build with provides. The output is the one std::to_chars gives
// (the shortest text that reads back to the same float, fixed or scientific), so trace and
// dump files do not depend on the library.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Room for any float's shortest text ("-1.1754944e-38" and the like).
constexpr std::size_t kFloatTextCapacity = 48;

// Writes the shortest round-trip text of `value` into `out` and returns its length;
// "inf", "-inf" and "nan" for the values without digits.
std::size_t formatFloat(float value, char (&out)[kFloatTextCapacity]);

// Reads a whole decimal number ("-12", "0.5", "3e2"; no sign '+', no spaces, no hex, no
// inf/nan). False when `text` is anything else or out of the float range.
bool parseFloat(std::string_view text, float& value);

}  // namespace engine
