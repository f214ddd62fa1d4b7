/*
 * Checks that names map to one-letter codes and back, including TERM and OTHER. Names match
 * regardless of case, unknown or empty names give X, and unknown letters give OTHER, while * also
 * gives TERM.
 */
#include <gtest/gtest.h>

#include "model/amino_acid_names.h"

TEST(AminoAcidNames, BothWays)
{
    const struct {
        const char* name;
        char letter;
    } cases[] = {{"Sec", 'U'}, {"Pyl", 'O'}, {"TERM", '-'}, {"OTHER", 'X'}, {"Met", 'M'}, {"Trp", 'W'}};
    for (const auto& c : cases) {
        EXPECT_EQ(amino_acid_letter(c.name), c.letter) << c.name;
        EXPECT_EQ(amino_acid_name(c.letter), c.name) << c.letter;
    }
    EXPECT_EQ(amino_acid_letter("sec"), 'U');
    EXPECT_EQ(amino_acid_letter("term"), '-');
    EXPECT_EQ(amino_acid_letter("Xyz"), 'X');
    EXPECT_EQ(amino_acid_letter(""), 'X');
    EXPECT_EQ(amino_acid_name('*'), "TERM");
    EXPECT_EQ(amino_acid_name('#'), "OTHER");
}
