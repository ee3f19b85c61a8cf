/*
 * Checks the installed fonts with fontconfig as the outside judge. The LED font must cover the
 * characters of the score board, and missingCharacters must agree with fc-query about which
 * characters it lacks. The same function is then fed shortened copies of the font and has to
 * refuse them with a message. The tests run the fc-query program, so it must be on the path.
 */
#include "DecodedAudio.h"
#include "TrueTypeCmap.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace {

std::filesystem::path fontFile(const char* name) { return assetsDir() / "fonts" / name; }

// A file that cannot be opened comes back as an empty vector, not as an error.
std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// fontconfig's own reading of the character map, as ranges like "20-22 24-3a 5c".
bool fontconfigCovers(const std::filesystem::path& file, char32_t code) {
    // A failed fc-query counts as "not covered", so a check that expects a missing glyph cannot
    // tell the two apart.
    const auto charset = commandOutput("fc-query -f '%{charset}' '" + file.string() + "'");
    if (!charset) {
        return false;
    }
    std::istringstream ranges(*charset);
    std::string range;
    while (ranges >> range) {
        // Bounds are hexadecimal and inclusive: "24-3a" covers 0x24 to 0x3a, which includes '0'
        // (0x30), while "5c" without a dash is a range of one.
        const auto dash = range.find('-');
        const unsigned long first = std::stoul(range.substr(0, dash), nullptr, 16);
        const unsigned long last = dash == std::string::npos ? first : std::stoul(range.substr(dash + 1), nullptr, 16);
        if (code >= first && code <= last) {
            return true;
        }
    }
    return false;
}

TEST(FontFiles, ScoreBoardFontHasEveryGlyphItShows) {
    for (char32_t code : std::u32string_view(U"0123456789/")) {
        EXPECT_TRUE(fontconfigCovers(fontFile("ledboard.ttf"), code)) << "no glyph for " << static_cast<char>(code);
    }
}

TEST(FontFiles, PanelFontIsNanumPen) {
    const auto family = commandOutput("fc-query -f '%{family}' '" + fontFile("NanumPen.ttf").string() + "'");
    ASSERT_TRUE(family);
    // Searching for a part of the text lets the family line hold other names as well.
    EXPECT_NE(family->find("Nanum Pen"), std::string::npos) << *family;
}

// `missing` lists the characters of `wanted` that the font lacks, in the order missingCharacters
// returns them.
struct GlyphCase {
    std::u32string_view wanted;
    std::u32string_view missing;
};

class CharacterMapTest : public testing::TestWithParam<GlyphCase> {};

TEST_P(CharacterMapTest, FindsTheSameGlyphsAsFontconfig) {
    std::string error;
    const auto missing = missingCharacters(readBytes(fontFile("ledboard.ttf")), GetParam().wanted, error);
    ASSERT_TRUE(missing) << error;
    EXPECT_EQ(*missing, GetParam().missing);
    // Asks fontconfig the same question, so a wrong expectation in the table fails too: for "1#2"
    // it must find '1' and '2' but not '#'.
    for (char32_t code : GetParam().wanted) {
        EXPECT_EQ(fontconfigCovers(fontFile("ledboard.ttf"), code),
                  GetParam().missing.find(code) == std::u32string_view::npos);
    }
}

// The cases cover nothing missing, one missing between two present, and everything missing.
INSTANTIATE_TEST_SUITE_P(LedBoard, CharacterMapTest,
                         testing::Values(GlyphCase{U"0123456789/", U""}, GlyphCase{U"1#2", U"#"},
                                         GlyphCase{U"\u00e9\u4e00", U"\u00e9\u4e00"}));

TEST(CharacterMap, DamagedFontsAreReportedNotRead) {
    const std::vector<std::uint8_t> font = readBytes(fontFile("ledboard.ttf"));
    // first(length) may not reach past the end of the span, so the font has to be longer than the
    // longest cut.
    ASSERT_GT(font.size(), 64u);
    for (std::size_t length : {std::size_t{0}, std::size_t{11}, std::size_t{64}}) {
        std::string error;
        EXPECT_FALSE(missingCharacters(std::span(font).first(length), U"0", error)) << "length " << length;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
