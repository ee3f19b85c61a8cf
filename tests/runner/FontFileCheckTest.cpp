// The font check: a whole font passes, a file cut short anywhere in its tables is named,
// as are bytes that are no font at all; the generated fonts are whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runtime/FontFileCheck.h"

namespace {

// A font's directory with one table, 'glyf', of 4 bytes right after it: 32 bytes in all.
std::string oneTableFont() {
    std::string bytes("\x00\x01\x00\x00\x00\x01\x00\x10\x00\x00\x00\x00", 12);
    bytes += std::string("glyf\x00\x00\x00\x00\x00\x00\x00\x1C\x00\x00\x00\x04", 16);
    return bytes + "abcd";
}

struct FontCase {
    const char* name;
    std::string start;
    std::uintmax_t fileSize;
    const char* damage;  // "" for a whole font
};

class FontDamageTest : public ::testing::TestWithParam<FontCase> {};

TEST_P(FontDamageTest, NamesWhatIsWrong) {
    const FontCase& row = GetParam();
    const std::string damage = engine::fontDamage(row.start, row.fileSize);
    if (*row.damage == '\0') {
        EXPECT_EQ(damage, "");
    } else {
        EXPECT_NE(damage.find(row.damage), std::string::npos) << damage;
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontDamageTest,
                         ::testing::Values(FontCase{"Whole", oneTableFont(), 32, ""},
                                           FontCase{"CutInsideATable", oneTableFont().substr(0, 30), 30,
                                                    "'glyf' table ends at byte 32 of 30"},
                                           FontCase{"CutInsideTheDirectory", oneTableFont().substr(0, 20), 20,
                                                    "table directory"},
                                           FontCase{"NotAFont", std::string(32, 'x'), 32, "not a TrueType"},
                                           FontCase{"Empty", std::string(), 0, "not a TrueType"}),
                         [](const ::testing::TestParamInfo<FontCase>& info) { return std::string(info.param.name); });

TEST(FontFileCheck, TheGeneratedFontsAreWholeAndAMissingOneCannotBeRead) {
    for (const char* font : {"NanumPen.ttf", "ledboard.ttf"}) {
        EXPECT_EQ(engine::fontFileDamage(std::string(SKETCH_ASSETS_DIR) + "/fonts/" + font), "") << font;
    }
    EXPECT_EQ(engine::fontFileDamage(std::string(SKETCH_ASSETS_DIR) + "/fonts/missing.ttf"), "cannot be read");
}

}  // namespace
