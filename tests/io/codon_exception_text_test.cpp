/*
 * Tests read_codon_exception and codon_exception_text. The first turns a transl_except value into
 * a CodonException holding first and last base counted from 0, a strand that is 1 for complement,
 * and an amino acid; the second writes that back in flat file form. A single position gives the
 * same first and last base: 1017 gives 1016 and 1016.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "io/codon_exception_text.h"

TEST(CodonExceptionText, ReadsTheFormsFilesWrite)
{
    const struct {
        const char* value;
        CodonException codon;
        const char* written;
    } cases[] = {
        {"(pos:1547986..1547988,aa:Sec)", {1547985, 1547987, 0, "Sec"}, "(pos:1547986..1547988,aa:Sec)"},
        {"(pos:complement(4085235..4085237),aa:Sec)", {4085234, 4085236, 1, "Sec"},
         "(pos:complement(4085235..4085237),aa:Sec)"},
        // A value broken over two lines comes with a blank where it broke.
        {"(pos:complement(4224..4226), aa:OTHER)", {4223, 4225, 1, "OTHER"}, "(pos:complement(4224..4226),aa:OTHER)"},
        {"(pos:1017,aa:TERM)", {1016, 1016, 0, "TERM"}, "(pos:1017,aa:TERM)"},
        {"(pos:2380..2381,aa:TERM)", {2379, 2380, 0, "TERM"}, "(pos:2380..2381,aa:TERM)"},
    };
    for (const auto& c : cases) {
        // Each case must read, then be written as the given text, which drops the blank where a
        // value broke.
        const std::optional<CodonException> read = read_codon_exception(c.value);
        ASSERT_TRUE(read) << c.value;
        EXPECT_EQ(*read, c.codon) << c.value;
        EXPECT_EQ(codon_exception_text(*read), c.written) << c.value;
    }
}

TEST(CodonExceptionText, OtherFormsAreLeftOut)
{
    // Each of these is refused: no parentheses, a reversed range, position 0, a missing or empty
    // amino acid, a quote in it, an unclosed parenthesis, a join, an unclosed complement and an
    // end too large.
    const char* const values[] = {
        "",
        "pos:1..3,aa:Sec",
        "(pos:3..1,aa:Sec)",
        "(pos:0..2,aa:Sec)",
        "(pos:1..3)",
        "(pos:1..3,aa:)",
        "(pos:1..3,aa:Se\"c)",
        "(pos:1..3,aa:Sec",
        "(pos:join(1..2,5),aa:Trp)",
        "(pos:complement(1..3,aa:Sec)",
        "(pos:1..99999999999,aa:Sec)",
    };
    for (const char* value : values)
        EXPECT_FALSE(read_codon_exception(value)) << value;
}
