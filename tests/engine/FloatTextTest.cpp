// The portable float text must match the standard library's own, byte for byte, wherever the
// library has it: trace and dump files written by either must be the same.
#include "core/FloatText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// What formatFloat returns bounds the string, so the buffer needs no terminator.
std::string ours(float value) {
    char text[engine::kFloatTextCapacity];
    return {text, engine::formatFloat(value, text)};
}

// Without a format or precision, to_chars writes the shortest text that reads back as the same
// float, which is the result formatFloat has to reproduce.
std::string library(float value) {
    char text[64];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

// Copying the bytes is the defined way to view an integer's bits as a float; a pointer cast would
// break the aliasing rules.
float fromBits(std::uint32_t bits) {
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

TEST(FloatTextTest, FormatsTheValuesOfAGameLikeTheLibrary) {
    // Covers both zeros, which differ only as text, 16777216 (2^24, beyond which floats skip whole
    // numbers), the largest float, the smallest normal and subnormal ones, and both infinities.
    const float values[] = {0.0f,
                            -0.0f,
                            1.0f,
                            -1.0f,
                            0.5f,
                            0.1f,
                            960.0f,
                            540.5f,
                            1920.0f,
                            1.0f / 3.0f,
                            123456792.0f,
                            16777216.0f,
                            1e10f,
                            1e-5f,
                            0.0001f,
                            1234567.0f,
                            12345678.0f,
                            100000.0f,
                            1e7f,
                            1e8f,
                            1e9f,
                            3.4028235e38f,
                            1.17549435e-38f,
                            1.4e-45f,
                            0.30000001f,
                            2.5e-3f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (float value : values) {
        EXPECT_EQ(ours(value), library(value));
    }
}

TEST(FloatTextTest, FormatsRandomFloatsOfEveryMagnitudeLikeTheLibrary) {
    // The fixed seed makes a failure repeatable. Using the raw 32 bits as a float spreads the
    // values over all exponents, which a uniform range of numbers would not.
    std::mt19937 random(7);
    int checked = 0;
    while (checked < 50000) {
        const float value = fromBits(static_cast<std::uint32_t>(random()));
        // Skipped patterns are not counted, so the loop still checks 50000 finite values.
        if (!std::isfinite(value)) continue;
        ASSERT_EQ(ours(value), library(value));
        ++checked;
    }
}

TEST(FloatTextTest, FormatsPixelsAndFractionsLikeTheLibrary) {
    for (int step = -40000; step <= 40000; ++step) {
        // Steps of 1/16 from -2500 to 2500 are exact in binary. Multiplying by 0.01f makes values
        // that mostly are not, and so need more digits.
        const float value = static_cast<float>(step) / 16.0f;
        ASSERT_EQ(ours(value), library(value));
        ASSERT_EQ(ours(value * 0.01f), library(value * 0.01f));
    }
}

TEST(FloatTextTest, ReadsWhatTheLibraryReads) {
    const char* texts[] = {"0",   "-0",     "12",    "-12",  "0.5",   ".5",  "5.",           "1e3",
                           "1E3", "2.5e-3", "-7.25", "1920", "540.5", "0.1", "3.4028235e38", "00012.50"};
    for (const char* text : texts) {
        const std::string_view view(text);
        float expected = 0.0f;
        // The library must accept the whole text first, which shows that the table entry itself is
        // valid before its value is used as the expected one.
        auto [end, status] = std::from_chars(view.data(), view.data() + view.size(), expected);
        ASSERT_TRUE(status == std::errc() && end == view.data() + view.size()) << text;
        // None of the texts gives -99, so a parser that reports success without storing a value is
        // caught.
        float value = -99.0f;
        EXPECT_TRUE(engine::parseFloat(view, value)) << text;
        EXPECT_EQ(value, expected) << text;
    }
}

TEST(FloatTextTest, RefusesWhatIsNotAWholeDecimalNumber) {
    // Several begin with a valid number, such as "1x", "1 " and "1..2", so stopping at the first
    // odd character is not enough. "1e400" is well formed but too large for a float, and "inf" is
    // refused although infinities can be formatted.
    const char* texts[] = {"",   "-",    ".",   "+1",  " 1",  "1 ",   "1e",    "1e+", "e3",
                           "1x", "0x10", "inf", "nan", "--1", "1..2", "1e400", "1,5"};
    for (const char* text : texts) {
        // A refused text must leave the caller's value alone, so a default put there beforehand
        // survives.
        float value = 4.0f;
        EXPECT_FALSE(engine::parseFloat(text, value)) << "'" << text << "'";
        EXPECT_EQ(value, 4.0f) << text;
    }
}

}  // namespace
