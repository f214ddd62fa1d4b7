/*
 * Checks coding_protein, which translates a CDS annotation over a DNA3Seq into one-letter residues
 * or nothing, and codes_protein, which tells which annotation types code for protein. Each case
 * describes the CDS as a Coding, which coding() turns into an annotation with range, pieces,
 * strand, walk, partial ends, codon start, genetic code and exceptions filled in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/coding_protein.h"

namespace {

// Walk pieces are first, last and strand; the other fields go straight into the same-named
// annotation fields.
struct Coding {
    std::vector<WalkPiece> walk;
    int32_t partial_ends;
    int32_t codon_start;
    int genetic_code;
    std::vector<CodonException> exceptions;
};

// A CDS on the walk's pieces, its segments and range from them.
GeneAnnotation coding(const Coding& c)
{
    GeneAnnotation a;
    a.type = CDS;
    std::list<Segment> pieces;
    for (const WalkPiece& p : c.walk)
        pieces.push_back(Segment(p.first, p.last));
    // Sorting gives the range from the lowest first base to the highest last; pieces are kept only
    // for a join, and take_walk may drop a walk the pieces and strand already give.
    pieces.sort();
    a.gene_start = pieces.front().first;
    a.gene_stop = pieces.back().second;
    if (pieces.size() > 1)
        a.segments = pieces;
    a.strand = c.walk.front().strand;
    a.take_walk(c.walk);
    a.partial_ends = c.partial_ends;
    a.codon_start = c.codon_start;
    a.genetic_code = c.genetic_code;
    a.codon_exceptions = c.exceptions;
    return a;
}

} // namespace

TEST(CodingProtein, AsTheFileDescribesIt)
{
    // 0         1         2         3
    // 0123456789012345678901234567890123456789
    const DNA3Seq seq("GTGAAATGAGGGTAAcTTGCCCTAAgTTACATgGTGTTTa");
    // Coding protein's last argument of 1 drops a final stop, so inner stops show as '-'. Codon
    // start 3 skips two bases: GAA ATG AGG GTA reads EMRV. In code 11 a leading GTG reads M unless
    // the 5' end is partial; an exception on 6..8 turns TGA into U, but on 7..9 it is out of frame
    // and ignored.
    const struct {
        const char* what;
        Coding cds;
        const char* protein;
    } cases[] = {
        {"GTG in the standard code", {{{0, 14, 0}}, 0, 1, 1, {}}, "VK-G"},
        {"GTG, a bacterial start", {{{0, 14, 0}}, 0, 1, 11, {}}, "MK-G"},
        {"GTG with a partial 5' end", {{{0, 14, 0}}, PARTIAL_5PRIME, 1, 11, {}}, "VK-G"},
        {"TTG, a start in the standard code", {{{16, 24, 0}}, 0, 1, 1, {}}, "MP"},
        {"a selenocysteine", {{{0, 14, 0}}, 0, 1, 11, {{6, 8, 0, "Sec"}}}, "MKUG"},
        {"an exception out of frame", {{{0, 14, 0}}, 0, 1, 11, {{7, 9, 0, "Sec"}}}, "MK-G"},
        {"codon start 2", {{{15, 24, 0}}, PARTIAL_5PRIME, 2, 1, {}}, "LP"},
        {"codon start 3", {{{0, 14, 0}}, PARTIAL_5PRIME, 3, 1, {}}, "EMRV"},
        // The complement of 25..31 reads ATG TAA C.
        {"the complement strand", {{{25, 31, 1}}, 0, 1, 1, {}}, "M"},
        {"pieces on both strands", {{{25, 31, 1}, {33, 38, 0}}, 0, 1, 1, {}}, "M-RV"},
        // The last codon held in part: GT_ reads V whatever follows, but
        // only where the file says the CDS goes on.
        {"3' end partial", {{{32, 36, 0}}, PARTIAL_5PRIME | PARTIAL_3PRIME, 1, 1, {}}, "GV"},
        {"3' end complete", {{{32, 36, 0}}, PARTIAL_5PRIME, 1, 1, {}}, "G"},
        {"TT_ decides nothing", {{{32, 37, 0}}, PARTIAL_5PRIME | PARTIAL_3PRIME, 2, 1, {}}, "V"},
        // An amino acid, or a stop completed by the poly(A) tail, on a
        // last codon held in part.
        {"Trp on the last codon", {{{16, 23, 0}}, 0, 1, 1, {{22, 23, 0, "Trp"}}}, "MPW"},
        {"TERM on the last codon", {{{16, 23, 0}}, 0, 1, 1, {{22, 23, 0, "TERM"}}}, "MP"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(coding_protein(coding(c.cds), seq, 1).value_or("none"), c.protein) << c.what;
}

TEST(CodingProtein, StopsKeptOrDroppedAndNoProteinMadeUp)
{
    const DNA3Seq seq("ATGAAATAAcc");
    GeneAnnotation a = coding({{{0, 8, 0}}, 0, 1, 1, {}});
    // With 0 the final TAA shows as '-'; with 1 it is dropped.
    EXPECT_EQ(coding_protein(a, seq, 0).value_or("none"), "MK-");
    EXPECT_EQ(coding_protein(a, seq, 1).value_or("none"), "MK");
    // far_pieces, a CDS shorter than one codon and an empty sequence each give no protein rather
    // than a guess.
    a.far_pieces = true;
    EXPECT_EQ(coding_protein(a, seq, 1), std::nullopt);
    const GeneAnnotation short_one = coding({{{9, 10, 0}}, 0, 1, 1, {}});
    EXPECT_EQ(coding_protein(short_one, seq, 1), std::nullopt);
    EXPECT_EQ(coding_protein(a, DNA3Seq(), 1), std::nullopt);
}

TEST(CodingProtein, CodesForProteinByType)
{
    for (int type : {CDS, GENE, PSEUDO_GENE}) {
        GeneAnnotation a;
        a.type = type;
        EXPECT_TRUE(codes_protein(a)) << type;
    }
    for (int type : {RNA, TRNA, MISC, PCR_PRIMER, USER, INTERGENIC}) {
        GeneAnnotation a;
        a.type = type;
        EXPECT_FALSE(codes_protein(a)) << type;
    }
}
