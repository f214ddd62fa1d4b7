/*
 * Tests read_qualifier, which splits a "/key=value" line into key and value and, while a quoted or
 * bracketed value is unfinished, pulls more lines through a callback and joins them with single
 * spaces; and quote_value, which doubles inner quotes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/qualifier_text.h"

namespace {

struct Read {
    bool found;
    std::string key;
    std::string value;
    size_t lines_taken;
};

// The callback hands out the lines after the first in turn and throws once they run out, so
// lines_taken counts how many read_qualifier asked for.
Read read(const std::vector<std::string>& lines)
{
    Read r{false, "", "", 0};
    size_t next = 1;
    r.found = read_qualifier(lines[0], r.key, r.value, [&]() -> std::string_view {
        if (next == lines.size())
            throw "no more lines";
        return lines[next++];
    });
    r.lines_taken = next - 1;
    return r;
}

} // namespace

TEST(ReadQualifier, KeysAndValues)
{
    struct Case {
        std::vector<std::string> lines;
        std::string key;
        std::string value;
        size_t lines_taken;
    };
    // Trailing blanks and "\r" are dropped, a doubled quote inside a value reads as one quote, and
    // an open parenthesis carries the value onto the next line just as an open quote does.
    const Case cases[] = {
        {{"/gene=\"dnaA\""}, "gene", "dnaA", 0},
        {{"/pseudo"}, "pseudo", "", 0},
        {{"/pseudo  \r"}, "pseudo", "", 0},
        {{"/codon_start=1 \r"}, "codon_start", "1", 0},
        {{"/tag = x"}, "tag", "x", 0},
        {{"/note=\"first part\r", "   second part\""}, "note", "first part second part", 1},
        {{"/note=\""}, "note", "", 0},
        {{"/note=\"\""}, "note", "", 0},
        {{"/note=\"say \"\"hi\"\"\""}, "note", "say \"hi\"", 0},
        {{"/note=\"\"\"\"\"\""}, "note", "\"\"", 0},
        // A doubled quote at the end of a line does not close the value.
        {{"/note=\"a \"\"b\"\"", "c\""}, "note", "a \"b\" c", 1},
        {{"/anticodon=(pos:complement(4157..4159),aa:Lys,seq:ttt)"},
         "anticodon", "(pos:complement(4157..4159),aa:Lys,seq:ttt)", 0},
        {{"/anticodon=(pos:complement(4157..", "4159),aa:Lys)"},
         "anticodon", "(pos:complement(4157.. 4159),aa:Lys)", 1},
        {{"/rpt_unit=(a", "b)"}, "rpt_unit", "(a b)", 1},
    };
    for (const Case& c : cases) {
        const Read r = read(c.lines);
        EXPECT_TRUE(r.found) << c.lines[0];
        EXPECT_EQ(r.key, c.key) << c.lines[0];
        EXPECT_EQ(r.value, c.value) << c.lines[0];
        EXPECT_EQ(r.lines_taken, c.lines_taken) << c.lines[0];
    }
}

// Without a leading "/" the line holds no qualifier.
TEST(ReadQualifier, LineWithoutSlashIsNoQualifier)
{
    EXPECT_FALSE(read({"gene=\"x\""}).found);
}

TEST(ReadQualifier, UnendedValueAsksForMoreLines)
{
    try {
        // An unclosed quote keeps asking for lines until the callback throws, and the throw passes
        // out of read_qualifier.
        read({"/note=\"never closed"});
        ADD_FAILURE();
    } catch (const char* message) {
        EXPECT_STREQ(message, "no more lines");
    }
}

TEST(QuoteValue, DoublesInnerQuotes)
{
    EXPECT_EQ(quote_value("say \"hi\""), "say \"\"hi\"\"");
    EXPECT_EQ(quote_value("plain"), "plain");
}
