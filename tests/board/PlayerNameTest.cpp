/*
 * Runs names through nameFault(), which returns an empty text for a name it accepts and a reason
 * for one it refuses.
 */
#include <gtest/gtest.h>

#include "PlayerName.h"

namespace {

struct NameCase {
    const char* name;
    bool accepted;
};

// Lets a failing case show the name itself in the test output.
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

class PlayerNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(PlayerNameTest, AcceptsLettersDigitsAndPunctuationOnly) {
    const NameCase c = GetParam();
    EXPECT_EQ(board::nameFault(c.name).empty(), c.accepted) << c.name << ": " << board::nameFault(c.name);
}

// Sixteen characters pass and seventeen do not, counted as characters: "Ünïcødé Ωμέγα" takes more
// than 16 bytes and is accepted. Single spaces inside are fine, but not at either end or doubled.
// Control and invisible characters, emoji, invalid UTF-8, angle brackets, double quotes and
// backslashes are refused.
INSTANTIATE_TEST_SUITE_P(
    Names, PlayerNameTest,
    testing::Values(NameCase{"Jun", true}, NameCase{"김민준", true}, NameCase{"ㅋㅋㅋ 최고", true},
                    NameCase{"Zoë-42", true}, NameCase{"O'Neil, J.", true}, NameCase{"x');DROP TABLE e", true},
                    NameCase{"Ünïcødé Ωμέγα", true}, NameCase{"sixteen chars ok", true},
                    NameCase{"seventeen chars!!", false}, NameCase{"", false}, NameCase{" lead", false},
                    NameCase{"trail ", false}, NameCase{"two  spaces", false}, NameCase{"tab\there", false},
                    NameCase{"new\nline", false}, NameCase{"nul\x01", false}, NameCase{"<b>bold</b>", false},
                    NameCase{"a\"quote", false}, NameCase{"zero\u200Bwidth", false}, NameCase{"rtl\u202Eevil", false},
                    NameCase{"soft\u00ADhyphen", false}, NameCase{"bom\uFEFF", false}, NameCase{"\xC0\x80", false},
                    NameCase{"\xED\xA0\x80", false}, NameCase{"\xFF", false}, NameCase{"emoji 😀", false},
                    NameCase{"back\\slash", false}));

}  // namespace
