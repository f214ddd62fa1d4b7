/*
 * Tests the info text a genome row produces: the record summary, the composition of a selected
 * annotation or of any span, and the user-plot figures over a span. Rows are built with RowBuilder
 * and added to a GenomePage. The record summary prints the base fractions stored in the record,
 * which some tests write directly. Span compositions are counted from the bases themselves. A span
 * whose stop is below its start wraps through the origin of the row.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "row_builder.h"
#include "view/genome/genome_page.h"

namespace {

// (base position, value) pairs of a user plot.
typedef std::vector<std::pair<uint32_t, float>> Points;

// Builds the three plot lines that end an info text, in the order mean, max, min.
std::string plot_lines(const char* mean, const char* max, const char* min)
{
    return std::string("<plot> = ") + mean + "\nmax(plot) = " + max + "\nmin(plot) = " + min + "\n";
}

// The shares a reader writes into the record, none of them other bases.
void set_composition(GenomeRecord& record, float gc, float a, float t, float g, float c)
{
    record.gc_fraction = gc;
    record.a_fraction = a;
    record.t_fraction = t;
    record.g_fraction = g;
    record.c_fraction = c;
    // Cleared so that %other prints as 0.
    record.other_fraction = 0;
}

} // namespace

TEST(InfoText, RecordInfoWithoutASelectedAnnotation)
{
    GenomePage page;
    Genome& row = RowBuilder(1000).annotation(GENE, 10, 99).add_to(page);
    row.m_record.taxa[TAXON_ORGANISM] = "Testus";
    set_composition(row.m_record, 0.5f, 0.25f, 0.25f, 0.2f, 0.3f);
    const std::string text = row.info_text();
    // Without a selected annotation, the text ends with the annotation total, the topology line,
    // and the stored fractions as whole percentages.
    EXPECT_EQ(text.substr(text.find("Total = ")),
              "Total = 1\n"
              "Circular molecule with 1000 bases\n"
              "%GC = 50\n%A = 25\n%T = 25\n%G = 20\n%C = 30\n%other = 0\n");
    // Clearing circular switches the topology line to Linear.
    row.m_record.circular = 0;
    EXPECT_NE(row.info_text().find("\nLinear molecule with 1000 bases\n"), std::string::npos);
}

TEST(InfoText, RecordCompositionFollowsTheReverseComplement)
{
    GenomePage page;
    Genome& row = RowBuilder("AAAAATTGGC").selected().add_to(page);
    set_composition(row.m_record, 0.3f, 0.5f, 0.2f, 0.2f, 0.1f);
    auto composition = [&row] {
        const std::string text = row.info_text();
        return text.substr(text.find("%GC = "));
    };

    // Complementing the selected row swaps the stored A with T and G with C while %GC stays the
    // same; a second complement restores them.
    ASSERT_EQ(page.complement_genomes(), 1);
    // The row now reads GCCAATTTTT.
    EXPECT_EQ(composition(), "%GC = 30\n%A = 20\n%T = 50\n%G = 10\n%C = 20\n%other = 0\n");
    ASSERT_EQ(page.complement_genomes(), 1);
    EXPECT_EQ(composition(), "%GC = 30\n%A = 50\n%T = 20\n%G = 20\n%C = 10\n%other = 0\n");
}

TEST(InfoText, FirstSelectedAnnotationWithItsComposition)
{
    GenomePage page;
    Genome& row = RowBuilder("ACGTNNACGT").annotation(GENE, 0, 9).annotation_selected().add_to(page);
    // The first selected annotation gives its type, range and length, then a composition counted
    // from ACGTNNACGT: four G or C, two each of A, C, G and T, and two N counted as other.
    EXPECT_EQ(row.info_text(),
              "GENE: [0..9]\nLength = 10 bases\n\n"
              "%GC = 40\n%A = 20\n%T = 20\n%G = 20\n%C = 20\n%other = 20\n");
}

TEST(InfoText, GapCountsInTheSpanButInNoClass)
{
    GenomePage page;
    Genome& row = RowBuilder("ACGT-NACGT").add_to(page);
    GeneAnnotation span;
    span.gene_start = 0;
    span.gene_stop = 9;
    // The gap lies inside the ten-base span and counts toward the total but in no class: only the
    // N makes %other, 1 of 10.
    EXPECT_EQ(row.region_info_text(span), "%GC = 40\n%A = 20\n%T = 20\n%G = 20\n%C = 20\n%other = 10\n");
}

TEST(InfoText, CompositionOfASpanThroughTheOrigin)
{
    GenomePage page;
    // 995 .. 999 are C, 0 .. 4 are A: the ten bases of the span.
    std::string bases(1000, 'G');
    bases.replace(995, 5, "CCCCC");
    bases.replace(0, 5, "AAAAA");
    Genome& row = RowBuilder(bases.c_str()).add_to(page);
    GeneAnnotation span;
    span.gene_start = 995;
    span.gene_stop = 4;
    // Stop below start runs from 995 to the row's end and on from base 0 to 4: five C and five A
    // over ten bases.
    EXPECT_EQ(row.region_info_text(span), "%GC = 50\n%A = 50\n%T = 0\n%G = 0\n%C = 50\n%other = 0\n");
}

TEST(InfoText, UserPlotFiguresOverTheSpan)
{
    const struct {
        Points points;
        uint32_t start, stop;
        std::string lines;
    } cases[] = {
        {{{100, 1.0f}, {110, 2.0f}}, 100, 104, plot_lines("1.2", "1.4", "1")},
        {{{90, 0.0f}, {120, 3.0f}}, 100, 104, plot_lines("1.2", "1.4", "1")},
        {{{200, 1.0f}, {210, 2.0f}}, 100, 104, plot_lines("0", "0", "0")},
        {{{100, 1.0f}, {110, 2.0f}}, 110, 120, plot_lines("0", "0", "0")},
        // Through the origin: 998 and 999, then 0 and 1.
        {{{0, 10.0f}, {10, 20.0f}, {990, 0.0f}, {1000, 10.0f}}, 998, 1, plot_lines("9.5", "11", "8")},
    };
    for (const auto& c : cases) {
        GenomePage page;
        Genome& row = RowBuilder(1000).add_to(page);
        row.m_user_plot_points = c.points;
        GeneAnnotation span;
        span.gene_start = c.start;
        span.gene_stop = c.stop;
        EXPECT_EQ(row.plot_info_text(span), c.lines) << c.start << ".." << c.stop;
    }
}

TEST(InfoText, PlotLinesOnlyWhenTheUserPlotIsShown)
{
    GenomePage page;
    Genome& row = RowBuilder(1000).annotation(GENE, 100, 104).annotation_selected().add_to(page);
    row.m_user_plot_points = {{100, 1.0f}, {110, 2.0f}};
    // The plot lines are added to the info text only while m_user_plot is set.
    EXPECT_EQ(row.info_text().find("<plot>"), std::string::npos);
    row.m_user_plot = 1;
    const std::string text = row.info_text();
    EXPECT_EQ(text.substr(text.find("<plot>")), plot_lines("1.2", "1.4", "1"));
}
