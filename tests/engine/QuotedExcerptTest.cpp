/*
 * Checks engine::quotedExcerpt against a table of inputs and exact outputs: the escapes, the cut
 * after 40 bytes and the total that follows it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/QuotedExcerpt.h"

namespace {

using namespace std::string_literals;

struct ExcerptCase {
    std::string given;
    std::string quoted;
};

TEST(QuotedExcerpt, IsShortAndHoldsNoByteATerminalWouldAct) {
    // The cut counts input bytes, not printed characters: in the last row 39 z and one escape byte
    // fill the 40, though that byte prints as four characters.
    const ExcerptCase cases[] = {
        {"size big", "'size big'"},
        {"", "''"},
        {"\x1b]0;owned\x07\x1b[2J", "'\\x1b]0;owned\\x07\\x1b[2J'"},
        {"a\0b"s, "'a\\x00b'"},
        {"tab\there\r\n", "'tab\\x09here\\x0d\\x0a'"},
        {"it's C:\\", "'it\\'s C:\\\\'"},
        {"\xed\x95\x9c\x7f", "'\\xed\\x95\\x9c\\x7f'"},
        {std::string(40, 'x'), "'" + std::string(40, 'x') + "'"},
        {std::string(50'000'000, 'y'), "'" + std::string(40, 'y') + "...' (50000000 bytes)"},
        {std::string(39, 'z') + "\x1b[2J", "'" + std::string(39, 'z') + "\\x1b...' (43 bytes)"},
    };
    for (const ExcerptCase& c : cases) {
        EXPECT_EQ(engine::quotedExcerpt(c.given), c.quoted) << c.quoted;
    }
}

}  // namespace
