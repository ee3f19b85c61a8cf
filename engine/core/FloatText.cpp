/*
 * Turns a float into its shortest decimal text and reads such text back, using only the C printf
 * and strto families. formatFloat() answers NaN, infinity and zero itself, then passes the
 * magnitude to shortestDigits(), lays the digits out in fixed and in scientific form and keeps the
 * shorter. parseFloat() checks the grammar first and only then lets strtof convert. Nothing is
 * shared between calls, but the code looks for '.', so the C numeric locale must use it as the
 * decimal point.
 */
#include "core/FloatText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {

namespace {

// The significant digits of a float and the power of ten of the first one.
struct Decimal {
    // Without the point: 1250 is held as digits "125" with exponent 3, meaning 1.25 times ten to
    // the third.
    std::string digits;
    int exponent = 0;
};

bool readsBackAs(const char* text, float value) { return std::strtof(text, nullptr) == value; }

// `value` (positive, finite) to `precision` significant digits in scientific form, moved by
// `step` units of the last digit; empty when the step leaves the digit count.
std::string scientific(float value, int precision, int step) {
    char text[kFloatTextCapacity];
    // %e counts only the digits after the point, and one stands before it, hence precision - 1.
    std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
    if (step == 0) {
        return text;
    }
    std::string mantissa(text, std::strchr(text, 'e'));
    const std::string exponent(std::strchr(text, 'e'));
    // Runs from the last digit so that a step carries or borrows: 1.99 stepped up becomes 2.00. If
    // every digit carries, as in 9.9, the loop runs out and the result is empty; 1.0 stepped down
    // would begin with 0 and is refused too.
    for (auto digit = mantissa.rbegin(); digit != mantissa.rend(); ++digit) {
        if (*digit == '.') continue;
        if (step > 0 ? *digit < '9' : *digit > '0') {
            *digit = static_cast<char>(*digit + step);
            return mantissa[0] == '0' ? std::string() : mantissa + exponent;
        }
        *digit = step > 0 ? '0' : '9';
    }
    return {};
}

// The fewest digits that read back as `value`; among as many digits, the nearest to it.
Decimal shortestDigits(float value) {
    for (int precision = 1; precision <= 9; ++precision) {
        std::string best;
        double bestError = 0.0;
        // The neighbours matter at powers of two, where floats lie twice as far apart above as
        // below: the nearest decimal may fall just outside on the near side while a farther one
        // still reads back. Step 0 goes first, so it wins a tie.
        for (int step : {0, -1, 1}) {
            const std::string candidate = scientific(value, precision, step);
            if (candidate.empty() || !readsBackAs(candidate.c_str(), value)) continue;
            // Measured in double, because as floats all surviving candidates equal the value and
            // the error would be zero.
            const double error = std::fabs(std::strtod(candidate.c_str(), nullptr) - value);
            if (best.empty() || error < bestError) {
                best = candidate;
                bestError = error;
            }
        }
        if (!best.empty()) {
            Decimal decimal;
            const std::size_t e = best.find('e');
            for (std::size_t i = 0; i < e; ++i) {
                if (best[i] != '.') decimal.digits += best[i];
            }
            // atoi reads the sign and leading zeros after the 'e', so "e-05" gives -5.
            decimal.exponent = std::atoi(best.c_str() + e + 1);
            return decimal;
        }
    }
    return {};  // unreachable: nine digits always read back
}

std::string scientificText(const Decimal& decimal) {
    // A single digit takes no point, and the exponent has at least two digits: "1e+20",
    // "1.25e-07".
    std::string text = decimal.digits.substr(0, 1);
    if (decimal.digits.size() > 1) {
        text += '.';
        text += decimal.digits.substr(1);
    }
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", decimal.exponent < 0 ? '-' : '+', std::abs(decimal.exponent));
    return text + exponent;
}

// Whole numbers print their exact value, as printf's %f would; fractions print the digits.
std::string fixedText(float value, const Decimal& decimal) {
    const int count = static_cast<int>(decimal.digits.size());
    // The last digit stands at the units or further left, so the number is whole. Padding with
    // zeros would change it: 1073741824 has the digits "10737418" and must not print as
    // 1073741800. The largest float has 39 digits, which fits the buffer.
    if (decimal.exponent >= count - 1) {
        char text[kFloatTextCapacity];
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
        return text;
    }
    if (decimal.exponent >= 0) {
        // The point falls among the digits: "125" with exponent 1 gives "12.5".
        const auto whole = static_cast<std::size_t>(decimal.exponent + 1);
        return decimal.digits.substr(0, whole) + '.' + decimal.digits.substr(whole);
    }
    // Zeros fill the gap after the point: "125" with exponent -3 gives "0.00125".
    return "0." + std::string(static_cast<std::size_t>(-decimal.exponent - 1), '0') + decimal.digits;
}

// Writes no terminating zero, so callers must use the returned length. The text must fit in `out`;
// nothing here checks it.
std::size_t copyOut(const std::string& text, char (&out)[kFloatTextCapacity]) {
    std::memcpy(out, text.data(), text.size());
    return text.size();
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Skips a run of digits from `at`; returns how many there were.
std::size_t skipDigits(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at - start;
}

// Digits may stand on either side of the point, so "5." and ".5" pass, while ".", "-" and "1e"
// fail. The whole text must be used up.
bool isDecimalNumber(std::string_view text) {
    std::size_t at = (!text.empty() && text[0] == '-') ? 1 : 0;
    std::size_t digits = skipDigits(text, at);
    if (at < text.size() && text[at] == '.') {
        ++at;
        digits += skipDigits(text, at);
    }
    if (digits == 0) {
        return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (skipDigits(text, at) == 0) return false;
    }
    return at == text.size();
}

}  // namespace

std::size_t formatFloat(float value, char (&out)[kFloatTextCapacity]) {
    if (std::isnan(value)) {
        return copyOut(std::signbit(value) ? "-nan" : "nan", out);
    }
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) {
        return copyOut(sign + "inf", out);
    }
    if (value == 0.0f) {
        return copyOut(sign + "0", out);
    }
    const float magnitude = std::fabs(value);
    const Decimal decimal = shortestDigits(magnitude);
    const std::string fixed = fixedText(magnitude, decimal);
    const std::string science = scientificText(decimal);
    // A tie goes to the fixed form: 10000 stays as it is, being as long as "1e+04", but 100000
    // becomes "1e+05".
    return copyOut(sign + (fixed.size() <= science.size() ? fixed : science), out);
}

bool parseFloat(std::string_view text, float& value) {
    // Needed because strtof alone would skip leading spaces, accept hex and "inf", and ignore
    // trailing characters.
    if (!isDecimalNumber(text)) {
        return false;
    }
    // A string_view need not end in a zero byte, which strtof relies on.
    const std::string copy(text);
    // strtof sets errno but does not clear it, so an old ERANGE would look like a failure here.
    // "1e39" overflows and is refused, leaving `value` untouched.
    errno = 0;
    const float parsed = std::strtof(copy.c_str(), nullptr);
    if (errno == ERANGE) {
        return false;
    }
    value = parsed;
    return true;
}

}  // namespace engine
