/*
 * Checks the ASCII text helpers: character classes and case change that leave other bytes alone,
 * trimming, line reading, and number reads that stop at the first non-digit and clamp rather than
 * wrap.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "model/ascii_text.h"

TEST(AsciiText, SpacesDigitsAndCaseAreAsciiOnly)
{
    for (char c : std::string(" \t\n\v\f\r"))
        EXPECT_TRUE(is_space(c)) << int(c);
    // Bytes above 0x7F never count as spaces or digits here.
    for (char c : std::string("a0_\xA0\x85"))
        EXPECT_FALSE(is_space(c)) << int(c);
    EXPECT_TRUE(is_digit('0') && is_digit('9'));
    EXPECT_FALSE(is_digit('/') || is_digit(':') || is_digit('\xB2'));
    // Bytes past ASCII, as in a Latin-1 or UTF-8 product name, stay as read.
    EXPECT_EQ(lower_case("Gene ABC-1 \xC9tude"), "gene abc-1 \xC9tude");
    EXPECT_EQ(upper_case("circular z\xE9"), "CIRCULAR Z\xE9");
    // trim_left strips \r and \n along with blanks and tabs but leaves the trailing part;
    // trim_right strips all six whitespace characters, down to an empty string.
    EXPECT_EQ(trim_left(" \t\r\nword \r"), "word \r");
    EXPECT_EQ(trim_right(" word \t\r\n\v\f"), " word");
    EXPECT_EQ(trim_right(" \t"), "");
}

TEST(AsciiText, ReadLineConsumesTheLineEnd)
{
    // Only \n ends a line, so the \r of a CRLF pair stays; a last line with no \n is still
    // returned before read_line reports false.
    std::istringstream in("first\r\n\nlast");
    std::string line;
    ASSERT_TRUE(read_line(in, line));
    EXPECT_EQ(line, "first\r");
    ASSERT_TRUE(read_line(in, line));
    EXPECT_EQ(line, "");
    ASSERT_TRUE(read_line(in, line));
    EXPECT_EQ(line, "last");
    EXPECT_FALSE(read_line(in, line));
}

// The saturating reader: a number past 64 bits must not wrap into one that
// passes a caller's bound.
TEST(AsciiText, NumbersSaturateAtTheLargestValue)
{
    // p moves past every digit, even those beyond 64 bits, and stays put when the text does not
    // start with a digit.
    const struct { const char* text; uint64_t value; size_t consumed; } cases[] = {
        {"0", 0, 1},
        {"4641652 bp", 4641652, 7},
        {"18446744073709551615", UINT64_MAX, 20},
        {"18446744073709551616", UINT64_MAX, 20},
        {"99999999999999999999999999", UINT64_MAX, 26},
        {"x12", 0, 0},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        const std::string text = c.text;
        const char* p = text.data();
        EXPECT_EQ(read_number(p, text.data() + text.size()), c.value) << c.text;
        EXPECT_EQ(size_t(p - text.data()), c.consumed) << c.text;
    }
}

TEST(AsciiText, FindDigitStopsAtTheFirstDigitOrTheEnd)
{
    const std::string text = "BASE COUNT   1203 a";
    const char* p = text.data();
    const char* end = text.data() + text.size();
    // find_digit moves p to the first digit and, when none is left before end, leaves p at end and
    // returns false.
    ASSERT_TRUE(find_digit(p, end));
    EXPECT_EQ(read_number(p, end), 1203u);
    EXPECT_FALSE(find_digit(p, end));
    EXPECT_EQ(p, end);
    // The end bounds the search even where the text goes on.
    const char* q = text.data();
    EXPECT_FALSE(find_digit(q, text.data() + 5));
}

TEST(AsciiText, TypedIntegersReadAsAtoiHeldToInt32)
{
    // Leading blanks and one sign are accepted, reading stops at the first non-digit, text without
    // digits gives 0, and values outside int32 clamp to INT32_MAX or INT32_MIN.
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {
        {"42", 42},           {"  -17 bases", -17}, {"+8", 8},
        {"", 0},              {"abc", 0},           {"2147483647", INT32_MAX},
        {"2147483648", INT32_MAX}, {"4294967297", INT32_MAX}, {"-2147483649", INT32_MIN},
        {"99999999999999999999999", INT32_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read_typed_int32(c.text), c.value) << c.text;
}
