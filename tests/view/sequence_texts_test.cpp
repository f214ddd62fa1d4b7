/*
 * Tests the texts a row or page makes: a region on both strands, translation reports, and the DNA
 * and protein of selected annotations. Every row comes from seeded random bases with sites planted
 * at known places. Expected texts are rebuilt from the same bases with protein and
 * reverse_complement. only returns a row's first annotation of a type.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "model/translation.h"
#include "row_builder.h"
#include "search_rows.h"
#include "status_titles.h"
#include "view/genome/genome_page.h"
#include "view/text/translation_report.h"

namespace {

// 1000 random bases with a start of a forward reading frame at 100 and, on
// the complement strand, one ending at 399.
std::string coding_bases()
{
    // AAATGCCAT is 9 bases, so placed at 391 it ends at 399. Its reverse complement, ATGGCATTT,
    // begins with ATG read from 399 down.
    return plant(plant(plain_bases(1000), 100, "ATGAAACCCGGGTTTTAA"), 391, "AAATGCCAT");
}

std::string protein(const std::string& bases, uint32_t offset, int drop_final_stop)
{
    return translate_dna(DNA3Seq(bases), offset, drop_final_stop);
}

GeneAnnotation& only(Genome& row, int type)
{
    for (GeneAnnotation& a : row.m_record.annotations)
        if (a.type == type)
            return a;
    // Throws a string literal when there is none, which fails the test.
    throw "no such annotation";
}

} // namespace

// From 990 to 5 on 1000 bases, the shorter arc runs 16 bases through the origin, whichever end is
// clicked first.
TEST(RegionText, BothStrandsOfTheShorterWayRound)
{
    GenomePage page;
    // The 16-base site fills 990 to 999 and then 0 to 5.
    const std::string bases = plant(plain_bases(1000), 990, "ACGTACGTAGGCCTTA");
    Genome& row = RowBuilder(bases.c_str()).add_to(page);
    const std::string text = "> 16 bases (+)[990..5] %G+C = 50\nACGTACGTAGGCCTTA\n"
                             "> 16 bases (-)[990..5] %G+C = 50\nTAAGGCCTACGTACGT\n";
    EXPECT_EQ(row.region_text(990, 5), text);
    EXPECT_EQ(row.region_text(5, 990), text);
    // Half the circle either way: the click order stands.
    EXPECT_EQ(row.region_text(500, 0).substr(0, 28), "> 501 bases (+)[500..0] %G+C");
    // One base on each strand.
    const std::string base = bases.substr(3, 1);
    // A single base is either all G+C or none.
    const std::string gc = base == "G" || base == "C" ? "100" : "0";
    EXPECT_EQ(row.region_text(3, 3), "> 1 bases (+)[3..3] %G+C = " + gc + "\n" + base + "\n"
                                         + "> 1 bases (-)[3..3] %G+C = " + gc + "\n" + reverse_complement(base)
                                         + "\n");
}

// Bases 103 to 110 sit 3 and 10 bases into the CDS from 100, giving amino acids 3/3 = 1 to 10/3 =
// 3. On strand 1 the count runs from 399, so base 200 is amino acid (399 − 200)/3 = 66.
TEST(TranslationReport, InTheFrameOfEachCodingAnnotation)
{
    GenomePage page;
    const std::string bases = coding_bases();
    Genome& row = RowBuilder(bases.c_str()).annotation(CDS, 100, 399).add_to(page);
    GeneAnnotation& cds = only(row, CDS);
    cds.ids = SeqIdChain::parse("gi|77");
    EXPECT_EQ(translation_report(row, 103, 110),
              "> gi|77 dna [103..110] -> aa[1..3]\n" + protein("AAACCCGG", 0, 1) + "\n");
    EXPECT_EQ(protein("AAACCCGG", 0, 1), "KP");

    cds.strand = 1;
    cds.info[INFO_GENE] = "abcZ";
    cds.info[INFO_PRODUCT] = "a kinase";
    cds.ids = SeqIdChain();
    EXPECT_EQ(translation_report(row, 398, 391), "> " " dna [391..398] -> aa[0..2] abcZ a kinase\nAF\n");

    // One base in a gene: its amino acid number, and too few bases.
    EXPECT_EQ(translation_report(row, 200, 200),
              ">  dna [200..200] -> aa[66..66] abcZ a kinase\nNot enought bases to translate into an amino acid!\n");
}

// TGATGG at 103 reads TGA TGG, which is a stop then W in the standard code. Genetic code 4 reads
// TGA as W.
TEST(TranslationReport, AnnotationsReadWithTheirGeneticCode)
{
    GenomePage page;
    const std::string bases = plant(coding_bases(), 103, "TGATGG");
    Genome& row = RowBuilder(bases.c_str()).annotation(CDS, 100, 399).add_to(page);
    EXPECT_EQ(translation_report(row, 103, 108), ">  dna [103..108] -> aa[1..2]\n-W\n");
    only(row, CDS).genetic_code = 4;
    EXPECT_EQ(translation_report(row, 103, 108), ">  dna [103..108] -> aa[1..2]\nWW\n");
}

// Only bases 110 to 120 and 200 to 210 fall in both the selection and the CDS segments, 22 bases
// in all. Amino acids run from (110 − 100)/3 = 3 to (210 − 100)/3 = 36.
TEST(TranslationReport, JoinedGeneTakesOnlyItsSegmentsBases)
{
    GenomePage page;
    const std::string bases = coding_bases();
    Genome& row = RowBuilder(bases.c_str()).annotation(GENE, 100, 230).annotation(CDS, 100, 230).add_to(page);
    only(row, CDS).segments = {{100, 120}, {200, 230}};
    const std::string joined = bases.substr(110, 11) + bases.substr(200, 11);
    // Two blocks in list order: the gene reads every base, the CDS its
    // segments; the frame counts genomic bases.
    const std::string report = translation_report(row, 110, 210);
    // Offset 2 skips 110 and 111 to reach the codon that starts at 112 in the frame from 100.
    const std::string gene_block = ">  dna [110..210] -> aa[3..36]\n" + protein(bases.substr(110, 101), 2, 1) + "\n";
    const std::string cds_block = ">  dna [110..210] -> aa[3..36]\n" + protein(joined, 2, 1) + "\n";
    EXPECT_TRUE(report == gene_block + cds_block || report == cds_block + gene_block) << report;
    EXPECT_NE(report.find(cds_block), std::string::npos);
}

// A MISC annotation gives no reading frame, so all six frames are translated over the shorter arc
// 995 to 9: 5 bases before the origin and 10 after.
TEST(TranslationReport, SixForcedFramesWithoutAnAnnotation)
{
    GenomePage page;
    const std::string bases = coding_bases();
    Genome& row = RowBuilder(bases.c_str()).annotation(MISC, 0, 999).add_to(page);
    const std::string stretch = bases.substr(995) + bases.substr(0, 10);
    std::string expected;
    for (int k = 0; k < 3; ++k)
        expected += "> forced reading frame  dna [995..9] (+) strand, offset = " + std::to_string(k) + "\n"
                    + protein(stretch, k, 0) + "\n";
    for (int k = 0; k < 3; ++k)
        expected += "> forced reading frame  dna [995..9] (-) strand, offset = " + std::to_string(k) + "\n"
                    + protein(reverse_complement(stretch), k, 0) + "\n";
    EXPECT_EQ(translation_report(row, 9, 995), expected);
}

// The 800 bases from 100 to 899 give amino acids 0 to 799/3 = 266.
TEST(ProteinText, TranslatesEachSelectedAnnotationOverItsOwnSpan)
{
    GenomePage page;
    const std::string bases = plant(plain_bases(1000), 100, "ATG");
    // Longer than half the sequence: still its own span, not the arc
    // outside it.
    Genome& row = RowBuilder(bases.c_str()).annotation(CDS, 100, 899).annotation_selected().selected().add_to(page);
    const std::string text = row.protein_text();
    EXPECT_EQ(text, ">  dna [100..899] -> aa[0..266]\n" + protein(bases.substr(100, 800), 0, 1) + "\n\n");
    EXPECT_EQ(page.protein_text(), text);

    only(row, CDS).selected = 0;
    RowBuilder(100).selected().add_to(page);
    // Each selected row without a selected gene adds its own message line.
    EXPECT_EQ(page.protein_text(), "Please select one or more genes\nPlease select one or more genes\n");
}

// The CDS on strand 1 is shown as the reverse complement of its bases. USER puts its gene text
// before the blank product, and the primer header holds its Tm and %G+C texts. GENE 995..4 wraps
// round the origin to give 10 bases.
TEST(DnaText, HeaderByTypeAndTheWholeSpan)
{
    GenomePage page;
    const std::string bases = plain_bases(1000);
    Genome& row = RowBuilder(bases.c_str())
                      .annotation(CDS, 10, 19, 1).gene("abcA").annotation_selected()
                      .annotation(USER, 30, 39).gene("mine").annotation_selected()
                      .annotation(PCR_PRIMER, 50, 59).gene("7").annotation_selected()
                      .annotation(GENE, 995, 4).annotation_selected()
                      .selected()
                      .add_to(page);
    for (GeneAnnotation& a : row.m_record.annotations) {
        a.info[INFO_PRODUCT] = a.type == CDS ? "kinase" : "";
        if (a.type == PCR_PRIMER) {
            a.info[INFO_TM] = "Tm = 60";
            a.info[INFO_GC] = "%G+C = 50";
        }
    }
    const DNA3Seq cds(reverse_complement(bases.substr(10, 10)));
    const DNA3Seq wrap(bases.substr(995) + bases.substr(0, 5));
    std::ostringstream gc_cds, gc_user, gc_wrap;
    // Formatted with default ostream settings so the number matches the header text.
    gc_cds << cds.gc_content() * 100.0f;
    gc_user << DNA3Seq(bases.substr(30, 10)).gc_content() * 100.0f;
    gc_wrap << wrap.gc_content() * 100.0f;
    // The gene through the origin comes first in the record's order.
    EXPECT_EQ(row.dna_text(), ">    %G+C = " + gc_wrap.str() + "\n" + wrap.to_string() + "\n"
                                  + ">  abcA kinase %G+C = " + gc_cds.str() + "\n" + cds.to_string() + "\n"
                                  + "> mine  %G+C = " + gc_user.str() + "\n" + bases.substr(30, 10) + "\n"
                                  + "> Primer 7, Tm = 60, %G+C = 50\n" + bases.substr(50, 10) + "\n");
}

// With no row selected, the page gives empty text and a status message. A selected row without a
// selected annotation gives a message line instead. The row's INTERGENIC annotation covers GTTAC,
// which is 2 G+C out of 5, or 40.
TEST(DnaText, IntergenicSpacesAndNothingSelected)
{
    GenomePage page;
    Genome& row = RowBuilder("AACCGGTTAC").annotation(GENE, 0, 4).add_to(page);
    StatusTitles titles;
    EXPECT_EQ(page.dna_text(), "");
    EXPECT_EQ(titles.last(), "Please select at least one annotation to display DNA sequence");
    EXPECT_EQ(page.protein_text(), "");
    EXPECT_EQ(titles.last(), "Please select at least one annotation to display protein sequence");

    row.m_selected = 1;
    EXPECT_EQ(page.dna_text(), "Please select one or more annotations\n");
    only(row, INTERGENIC).selected = 1;
    EXPECT_EQ(page.dna_text(), "> intergenic space %G+C = 40\nGTTAC\n");
}

// A selected CDS gives the protein its file describes: from its codon
// start, a start codon read as M, its codon exceptions and its pieces on
// their strands. A stretch inside it stays the plain translation.
TEST(ProteinText, ASelectedCdsGivesTheProteinOfItsFile)
{
    // codon_start 2 skips the first G, reading GTG AAA TGA GGG TAA. Code 11 reads the GTG start as
    // M, and the final TAA is dropped, giving MK-G. The exception over TGA at 107 to 109 gives U.
    // A partial 5' end keeps GTG as V.
    GenomePage page;
    const std::string bases = plant(plant(plain_bases(1000), 100, "GGTGAAATGAGGGTAA"), 300, "TTAAA");
    Genome& row = RowBuilder(bases.c_str()).annotation(CDS, 100, 115).annotation_selected().selected().add_to(page);
    GeneAnnotation& cds = only(row, CDS);
    cds.codon_start = 2;
    cds.genetic_code = 11;
    EXPECT_EQ(row.protein_text(), ">  dna [100..115] -> aa[0..5]\nMK-G\n\n");
    cds.codon_exceptions = {{107, 109, 0, "Sec"}};
    EXPECT_EQ(row.protein_text(), ">  dna [100..115] -> aa[0..5]\nMKUG\n\n");
    cds.partial_ends = PARTIAL_5PRIME;
    EXPECT_EQ(row.protein_text(), ">  dna [100..115] -> aa[0..5]\nVKUG\n\n");
    // The plain translation in the genomic frame, whatever the codon start.
    EXPECT_EQ(translation_report(row, 101, 109), ">  dna [101..109] -> aa[0..3]\n" + protein("GTGAAATGA", 2, 1) + "\n");

    // Spliced from both strands: the complement of 300..304 (TTTAA), then
    // 101..109.
    cds.walk = {{300, 304, 1}, {101, 109, 0}};
    cds.codon_start = 1;
    cds.codon_exceptions.clear();
    cds.partial_ends = 0;
    EXPECT_EQ(row.protein_text(), ">  dna [100..115] -> aa[0..5]\n" + protein("TTTAAGTGAAATGA", 0, 1) + "\n\n");
    cds.far_pieces = true;
    EXPECT_EQ(row.protein_text(), ">  dna [100..115] -> aa[0..5]\n"
                                  "Pieces of this annotation lie on other records: its protein cannot be made here\n\n");
}

TEST(DnaText, AnnotationBasesFollowItsPieces)
{
    GenomePage page;
    const std::string bases = plain_bases(1000);
    Genome& row = RowBuilder(bases.c_str()).annotation(CDS, 10, 39).annotation_selected().selected().add_to(page);
    GeneAnnotation& cds = only(row, CDS);
    // The segments join 10..19 with 30..39. A walk then takes 30..39 forward, followed by the
    // reverse complement of 10..19.
    cds.segments = {{10, 19}, {30, 39}};
    const std::string joined = bases.substr(10, 10) + bases.substr(30, 10);
    std::ostringstream gc;
    gc << DNA3Seq(joined).gc_content() * 100.0f;
    EXPECT_EQ(row.dna_text(), ">    %G+C = " + gc.str() + "\n" + joined + "\n");
    cds.walk = {{30, 39, 0}, {10, 19, 1}};
    const std::string walked = bases.substr(30, 10) + reverse_complement(bases.substr(10, 10));
    // Only the bases are compared, with the header line cut off at its newline.
    EXPECT_EQ(row.dna_text().substr(row.dna_text().find('\n') + 1), walked + "\n");
}
