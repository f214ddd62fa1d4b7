#include <gtest/gtest.h>

#include <string>

#include "row_builder.h"
#include "tests/support/record_fixtures.h"
#include "view/draw/circular_between.h"
#include "view/draw/row_labels.h"
#include "view/draw/translation_band.h"

TEST(SelectionLabel, DescribesTheAnnotationInOneLine)
{
    GeneAnnotation cds = make_annotation(CDS, 100, 399, 1);
    cds.info[INFO_GENE] = "dnaA";
    cds.info[INFO_PRODUCT] = "replication initiator";
    cds.info[INFO_EC_NUMBER] = "3.6.4.12";
    cds.ids = SeqIdChain::parse("gi|12345");
    EXPECT_EQ(selection_label_text(cds, 1000), "CDS: dnaA gi|12345 (100..399) replication initiator EC(3.6.4.12)");

    GeneAnnotation gene = make_annotation(GENE, 990, 1009);
    gene.info[INFO_LOCUS_TAG] = "b0001";
    // No identifiers: the blank after them stays; a stop stored past the
    // end is shown less the length.
    EXPECT_EQ(selection_label_text(gene, 1000), "GENE: b0001  [990..9]");

    GeneAnnotation primer = make_annotation(PCR_PRIMER, 5, 24);
    primer.info[INFO_GENE] = "p1";
    primer.info[INFO_TM] = "Tm = 60";
    primer.info[INFO_GC] = "%G+C = 50";
    EXPECT_EQ(selection_label_text(primer, 1000), "PCR Primer: p1  [5..24]Tm = 60, %G+C = 50, ");

    const struct {
        int type;
        const char* word;
    } words[] = {{PSEUDO_GENE, "PSEUDO-GENE: "}, {RNA, "RNA: "},          {TRNA, "tRNA: "},
                 {USER, "User defined: "},    {INTERGENIC, "Intergenic space: "}, {MISC, "Unknown: "}};
    for (const auto& w : words)
        EXPECT_EQ(selection_label_text(make_annotation(w.type, 1, 2), 10), std::string(w.word) + " [1..2]");
}

TEST(NameLabel, NamesTheRecordAndItsView)
{
    GenomePage page;
    Genome& row = RowBuilder(1000).add_to(page);
    row.m_record.taxa[TAXON_ORGANISM] = "Escherichia coli";
    row.m_half_width = 100;
    row.m_center = 500;
    EXPECT_EQ(name_label_text(row), "Escherichia coli() [400..600]");
    row.m_record.ids = SeqIdChain::parse("gb|U00096.3|");
    row.m_record.reversed = 1;
    row.m_center = 50;
    EXPECT_EQ(name_label_text(row), "Escherichia coli(gb|U00096.3|) (950..150)");
    // The whole of an even-length sequence in view starts and ends on one
    // base: it is drawn from the next.
    row.m_half_width = 500;
    row.m_center = 0;
    EXPECT_EQ(name_label_text(row), "Escherichia coli(gb|U00096.3|) (501..500)");
}

TEST(CircularBetween, HoldsTheRangeAroundTheOrigin)
{
    const struct {
        uint32_t x, a, b;
        int inside;
    } cases[] = {
        {5, 5, 10, 1}, {10, 5, 10, 1}, {4, 5, 10, 0}, {11, 5, 10, 0},
        {95, 90, 10, 1}, {3, 90, 10, 1}, {50, 90, 10, 0},
        {105, 0, 10, 1},                      // taken modulo the length
        {uint32_t(-2), 95, 99, 1},            // negative: counts back from the length
    };
    for (const auto& c : cases)
        EXPECT_EQ(circular_between(c.x, c.a, c.b, 100), c.inside) << c.x << " in " << c.a << ".." << c.b;
}

TEST(TranslationBand, TakesTheShorterWayAndIsCutToTheView)
{
    GenomePage page;
    Genome& row = RowBuilder(1000).add_to(page);
    row.m_half_width = 100;
    const struct {
        uint32_t center, first, cursor;
        float x0, x1;
    } cases[] = {
        {500, 410, 405, 5, 11},     // bases 405 to 410, six wide
        {500, 405, 410, 5, 11},
        {500, 350, 420, 0, 21},     // starts left of the view: cut at 0
        {500, 550, 700, 150, 200},  // runs past the view: cut at W
        {50, 980, 10, 30, 31 + 30}, // view 950..150 through the origin, band 980..10
        {50, 20, 30, 70, 81},       // after the origin, in a view through it
    };
    for (const auto& c : cases) {
        row.m_center = c.center;
        const BandSpan band = translation_band(row, c.first, c.cursor);
        EXPECT_EQ(band.x0, c.x0) << c.first << " to " << c.cursor;
        EXPECT_EQ(band.x1, c.x1) << c.first << " to " << c.cursor;
    }

    Genome& small = RowBuilder(12).add_to(page);
    small.m_half_width = 6;
    small.m_center = 6;
    // From base 1 to base 11 of 12 the band covers 11, 0 and 1.
    const BandSpan wrap = translation_band(small, 1, 11);
    EXPECT_EQ(wrap.x0, 10);   // the view is drawn from base 1
    EXPECT_EQ(wrap.x1, 12);
}
