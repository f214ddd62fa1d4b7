#include <gtest/gtest.h>

#include <string>

#include "model/translation.h"

namespace {

const char* const TOO_SHORT = "Not enought bases to translate into an amino acid!";

} // namespace

// The standard code as printed in textbooks, T C A G order, so that the
// table of the translation is checked against a layout of its own.
TEST(Translation, EveryCodonOfTheStandardCode)
{
    const char* const rows[] = {
        "TTT F", "TTC F", "TTA L", "TTG L", "TCT S", "TCC S", "TCA S", "TCG S",
        "TAT Y", "TAC Y", "TAA -", "TAG -", "TGT C", "TGC C", "TGA -", "TGG W",
        "CTT L", "CTC L", "CTA L", "CTG L", "CCT P", "CCC P", "CCA P", "CCG P",
        "CAT H", "CAC H", "CAA Q", "CAG Q", "CGT R", "CGC R", "CGA R", "CGG R",
        "ATT I", "ATC I", "ATA I", "ATG M", "ACT T", "ACC T", "ACA T", "ACG T",
        "AAT N", "AAC N", "AAA K", "AAG K", "AGT S", "AGC S", "AGA R", "AGG R",
        "GTT V", "GTC V", "GTA V", "GTG V", "GCT A", "GCC A", "GCA A", "GCG A",
        "GAT D", "GAC D", "GAA E", "GAG E", "GGT G", "GGC G", "GGA G", "GGG G",
    };
    std::string all_codons, expected;
    for (const char* row : rows) {
        const BaseCode codon[3] = {CharToBase3(row[0]), CharToBase3(row[1]), CharToBase3(row[2])};
        EXPECT_EQ(codon_to_amino_acid(codon), row[4]) << row;
        all_codons.append(row, 3);
        expected += row[4];
    }
    EXPECT_EQ(translate_dna(DNA3Seq(all_codons), 0, 0), expected);
}

TEST(Translation, CodonsWithOtherLettersAreUnknownX)
{
    const char* const codons[] = {"GCN", "NCA", "ANG", "GC-", "TA-", "NNN"};
    for (const char* text : codons) {
        const BaseCode codon[3] = {CharToBase3(text[0]), CharToBase3(text[1]), CharToBase3(text[2])};
        EXPECT_EQ(codon_to_amino_acid(codon), 'X') << text;
        EXPECT_EQ(codon_to_amino_acid(codon, 4), 'X') << text;
    }
    const BaseCode padded[3] = {BASE_G, BASE_C, BASE_PAD};
    EXPECT_EQ(codon_to_amino_acid(padded), 'X');
}

TEST(Translation, FramesStopsAndShortSequences)
{
    const struct {
        const char* bases;
        uint32_t start;
        int drop_final_stop;
        const char* protein;
    } cases[] = {
        {"ATGAAATAG", 0, 1, "MK"},
        {"ATGAAATAG", 0, 0, "MK-"},
        {"ATGTAGAAA", 0, 1, "M-K"},      // a stop inside stays
        {"ATGAA", 1, 1, ""},             // the one codon, TGA, is a final stop
        {"ATGAA", 1, 0, "-"},
        {"ATGNNNGCN", 0, 0, "MXX"},
        {"GTGTTGATG", 0, 1, "VLM"},      // no start-codon rule
        {"CATGAAAT", 1, 0, "MK"},        // bases after the last codon are ignored
        {"AT", 0, 0, TOO_SHORT},
        {"ATGAA", 3, 0, TOO_SHORT},
        {"ATGAA", 5, 0, TOO_SHORT},
        {"ATGAA", 9, 0, TOO_SHORT},      // a start past the end
        {"", 0, 1, TOO_SHORT},
    };
    for (const auto& c : cases)
        EXPECT_EQ(translate_dna(DNA3Seq(c.bases), c.start, c.drop_final_stop), c.protein)
            << c.bases << " from " << c.start;
}

// Writers must not mistake the message for a protein.
TEST(Translation, ProteinForFilesTellsTooShortFromEmpty)
{
    EXPECT_FALSE(translate_protein(DNA3Seq("AT"), 0, 1).has_value());
    EXPECT_FALSE(translate_protein(DNA3Seq("ATGAA"), 4000000000u, 1).has_value());
    const std::optional<std::string> empty = translate_protein(DNA3Seq("ATGAA"), 1, 1);
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(*empty, "");
    EXPECT_EQ(translate_protein(DNA3Seq("ATGAAATAG"), 0, 1).value_or("none"), "MK");
}

// The toolkit's tables, as NCBI publishes them: the codons by which each code
// departs from the standard one.
TEST(Translation, OtherGeneticCodes)
{
    const struct {
        int code;
        const char* codons;
        const char* protein;
    } cases[] = {
        {STANDARD_GENETIC_CODE, "TGAAGAAGTATAAGG", "-RSIR"},
        {0, "TGAAGAAGTATAAGG", "-RSIR"},                        // none given: the standard code
        {2, "TGAAGAAGTATAAGG", "W-SM-"},                        // vertebrate mitochondrial
        {4, "TGAAGAAGTATAAGG", "WRSIR"},                        // Mycoplasma: TGA reads W
        {11, "TGAAGAAGTATAAGG", "-RSIR"},                       // bacterial: the standard amino acids
        {6, "TAATAGTGA", "QQ-"},                                // ciliate nuclear
        {999, "TGAAGAAGTATAAGG", "-RSIR"},                      // not in the tables: the standard code
    };
    for (const auto& c : cases)
        EXPECT_EQ(translate_dna(DNA3Seq(c.codons), 0, 0, c.code), c.protein) << c.code;
    for (int code : {1, 2, 4, 11, 25})
        EXPECT_TRUE(known_genetic_code(code)) << code;
    for (int code : {0, -1, 7, 8, 999})
        EXPECT_FALSE(known_genetic_code(code)) << code;
    EXPECT_EQ(translate_protein(DNA3Seq("ATGTGGTGA"), 0, 1, 4).value_or("none"), "MWW");
}

TEST(Translation, StartCodonsOfEachCode)
{
    const struct {
        int code;
        const char* codon;
        bool starts;
    } cases[] = {
        {1, "ATG", true},  {1, "TTG", true},  {1, "CTG", true},  {1, "GTG", false},
        {11, "GTG", true}, {11, "ATT", true}, {11, "AAA", false}, {0, "ATG", true},
        {4, "ATA", true},  {1, "ATN", false}, {999, "TTG", true},
    };
    for (const auto& c : cases) {
        const DNA3Seq codon(c.codon);
        const BaseCode codes[3] = {BaseCode(codon.begin().base()), BaseCode((codon.begin() + 1).base()),
                                   BaseCode((codon.begin() + 2).base())};
        EXPECT_EQ(is_start_codon(codes, c.code), c.starts) << c.code << " " << c.codon;
    }
}
