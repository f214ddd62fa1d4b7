/*
 * Tests the page commands that design and clear PCR primers, turn search matches into user
 * annotations and switch the scale mode, each run on rows built in memory. A Design holds the
 * usual Primer window figures and runs pick_primers with one of them changed, and count_of and
 * sorted then inspect the row's annotation list. StatusTitles records the status texts a command
 * shows, and thrown_message gives the text a call throws, which is empty when the call succeeds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/pcr_primer.h"
#include "row_builder.h"
#include "search_rows.h"
#include "status_titles.h"
#include "tests/support/thrown.h"
#include "view/genome/genome_page.h"
#include "view/search/find_key.h"

namespace {

// The rule flags are the same in every pick_primers call, so a case changes only the figures held
// in Design.
const int RULES = POLY_3_GC | MULTI_5_GC | NO_POLY_RUNS | GC_CONTENT | NO_3_T;

// The Primer window's usual figures, of which one is changed at a time.
struct Design {
    unsigned length = 20;
    float na = 0.2f;
    float strand = 1e-7f;
    float min_gc = 40;
    float max_gc = 60;

    int run(GenomePage& page) const
    {
        // The rule flags and the last three arguments stay fixed. The returned count is 1 in the
        // test below, where one row is selected.
        return page.pick_primers(RULES, length, 5, na, strand, min_gc, max_gc, 50.0f, 40.0f);
    }
};

// Adds the bool result of each type comparison, which is 0 or 1, once per annotation.
unsigned count_of(const Genome& row, int type)
{
    unsigned n = 0;
    for (const GeneAnnotation& a : row.m_record.annotations)
        n += a.type == type;
    return n;
}

// Fails only when an annotation is less than the one before it, so equal neighbours pass. With a
// single annotation, b starts at end and the loop never runs.
bool sorted(const AnnotationList& list)
{
    for (auto a = list.begin(), b = std::next(a); a != list.end() && b != list.end(); ++a, ++b)
        if (*b < *a)
            return false;
    return true;
}

} // namespace

// Each case runs on a fresh page with one selected 400-base row. The bounds 10 and 50 for length,
// 0.001 and 10 for [Na+], 1e-12 and 0.001 for strand, and min GC equal to max GC are all accepted.
// One step past a bound is rejected. A length of unsigned(-1) with [Na+] 0 reports the length, so
// length is checked before [Na+]. Likewise, [Na+] 0.0009 with strand 1 reports [Na+] before
// strand.
TEST(PickPrimers, FiguresAreCheckedInOrderWithTheirBoundsAccepted)
{
    const struct {
        std::function<void(Design&)> change;
        const char* message;
    } cases[] = {
        {[](Design& d) { d.length = 10; }, ""},
        {[](Design& d) { d.length = 50; }, ""},
        {[](Design& d) { d.length = 9; }, "Primer length is too small"},
        {[](Design& d) { d.length = 51; }, "Primer length is too long"},
        {[](Design& d) { d.length = unsigned(-1); d.na = 0; }, "Primer length is too long"},
        {[](Design& d) { d.na = 0.001f; }, ""},
        {[](Design& d) { d.na = 10; }, ""},
        {[](Design& d) { d.na = 10.01f; }, "[Na+] is too large"},
        {[](Design& d) { d.na = 0.0009f; d.strand = 1; }, "[Na+] is too small"},
        {[](Design& d) { d.strand = 1e-12f; }, ""},
        {[](Design& d) { d.strand = 0.001f; }, ""},
        {[](Design& d) { d.strand = 0.0011f; }, "[Strand] is too large"},
        {[](Design& d) { d.strand = 1e-13f; }, "[Strand] is too small"},
        {[](Design& d) { d.min_gc = d.max_gc = 50; }, ""},
        {[](Design& d) { d.min_gc = 0; d.max_gc = 100; }, ""},
        {[](Design& d) { d.min_gc = 61; }, "min %G+C is greater than max %G+C"},
        {[](Design& d) { d.min_gc = -1; }, "min %G+C is less than zero (i.e. too small)"},
        {[](Design& d) { d.max_gc = 101; }, "max %G+C is greater than 100% (i.e. too large)"},
    };
    for (const auto& c : cases) {
        GenomePage page;
        Genome& row = RowBuilder(plain_bases(400).c_str()).selected().add_to(page);
        Design design;
        c.change(design);
        EXPECT_EQ(thrown_message([&] { design.run(page); }), c.message)
            << design.length << " " << design.na << " " << design.strand << " " << design.min_gc;
        // A rejected figure must leave the row without any primer annotation.
        if (*c.message) {
            EXPECT_EQ(count_of(row, PCR_PRIMER), 0u);
        }
    }
}

// The selected row gets primers even though it is hidden, and the unselected row gets none. A
// second run replaces the primers, so the count stays at the first run's figure.
TEST(PickPrimers, DesignsOnEverySelectedRowAndReplacesEarlierPrimers)
{
    GenomePage page;
    Genome& plain = RowBuilder(plain_bases(3000, 1).c_str()).add_to(page);
    Genome& hidden = RowBuilder(plain_bases(3000, 2).c_str()).annotation(CDS, 100, 999).selected().hidden()
                         .add_to(page);
    // The status text shows these as "Testus(gb|X1|)".
    name_row(hidden, "Testus", "gb|X1|");
    StatusTitles titles;
    EXPECT_EQ(Design().run(page), 1);
    EXPECT_TRUE(titles.shown("Computing primers for Testus(gb|X1|)"));
    const unsigned first = count_of(hidden, PCR_PRIMER);
    EXPECT_GT(first, 0u);
    EXPECT_EQ(count_of(plain, PCR_PRIMER), 0u);
    EXPECT_TRUE(sorted(hidden.m_record.annotations));
    EXPECT_EQ(hidden.m_hover_annotation, hidden.m_record.annotations.end());

    EXPECT_EQ(Design().run(page), 1);
    EXPECT_EQ(count_of(hidden, PCR_PRIMER), first);

    // With no row selected, pick_primers throws instead of returning 0.
    hidden.m_selected = 0;
    EXPECT_EQ(thrown_message([&] { Design().run(page); }),
              "Please select at least one genome to pick primers for");
}

// Search hits are iterators into the annotation list. Clearing primers has to drop hits that point
// at removed primers, or next_match would step onto an erased element.
TEST(PickPrimers, ClearingPrimersDropsTheHitsOnThem)
{
    GenomePage page;
    page.m_draw_mode = BASES;
    Genome& row = RowBuilder(plain_bases(3000, 2).c_str()).selected().add_to(page);
    Design().run(page);
    const uint32_t primer_start = [&] {
        for (const GeneAnnotation& a : row.m_record.annotations)
            if (a.type == PCR_PRIMER)
                return a.gene_start;
        return 0u;
    }();
    // In BASES mode, searching by the first primer's start puts a hit on that primer.
    page.search_genomes(FIND_POSITION, std::to_string(primer_start));
    ASSERT_FALSE(row.m_hits.empty());
    row.m_selected = 1;
    StatusTitles titles;
    EXPECT_TRUE(page.clear_primers());
    EXPECT_EQ(count_of(row, PCR_PRIMER), 0u);
    for (AnnotationList::iterator hit : row.m_hits)
        EXPECT_NE(hit->type, PCR_PRIMER);
    page.next_match();   // steps through what is left, never a removed primer
    // The row has no organism or identifier, so its name shows as an empty pair of parentheses.
    EXPECT_TRUE(titles.shown("Clearing primers for ()"));

    row.m_selected = 0;
    // Unlike pick_primers, clear_primers returns false and shows the message instead of throwing.
    EXPECT_FALSE(page.clear_primers());
    EXPECT_EQ(titles.last(), "Please select at least one genome to clear primers for");
}

TEST(AnnotateMatches, TurnsTheMatchesIntoUserAnnotations)
{
    GenomePage page;
    // 27F at 40 and the reverse complement of 1492R at 200 give one product on each of the two
    // identical rows.
    const std::string bases = plant(plant(plain_bases(300), 40, PRIMER_27F), 200, reverse_complement(PRIMER_1492R));
    Genome& row = RowBuilder(bases.c_str()).annotation(GENE, 0, 50).gene("abcA").add_to(page);
    Genome& hidden = RowBuilder(bases.c_str()).hidden().add_to(page);
    // Matches from a name search give annotate_matches nothing to annotate, so it returns false.
    page.search_genomes(FIND_NAME, "abca");
    EXPECT_FALSE(page.annotate_matches());

    page.search_pcr_primers(PRIMER_27F, PRIMER_1492R, 0.2f, 1e-7f, 45, 3, 100, 3000);
    EXPECT_TRUE(page.annotate_matches());
    EXPECT_EQ(count_of(row, USER), 1u);
    EXPECT_EQ(count_of(hidden, USER), 1u);
    EXPECT_TRUE(sorted(row.m_record.annotations));
    // Kept as written: a second call adds the same annotations again.
    EXPECT_TRUE(page.annotate_matches());
    EXPECT_EQ(count_of(row, USER), 2u);
}

// Setting ANNOTATION_SIZE_CENTRIC on a new page shows no status text. A new mode is copied into
// each row's record and announced. The value 2 throws and leaves the page's mode as it was.
TEST(ScaleMode, PageChangesEveryRowsLayout)
{
    GenomePage page;
    Genome& row = RowBuilder(1000).annotation(GENE, 0, 99).add_to(page);
    StatusTitles titles;
    page.set_scale_mode(ANNOTATION_SIZE_CENTRIC);
    EXPECT_EQ(titles.last(), "");

    page.set_scale_mode(GENE_CENTRIC);
    EXPECT_EQ(page.m_scale_mode, GENE_CENTRIC);
    EXPECT_EQ(row.m_record.scale_mode, GENE_CENTRIC);
    EXPECT_TRUE(titles.shown("Changing to gene centric view"));
    EXPECT_EQ(titles.last(), "View is gene centric");

    EXPECT_EQ(thrown_message([&] { page.set_scale_mode(2); }), "Illegal scale mode");
    EXPECT_EQ(page.m_scale_mode, GENE_CENTRIC);
    page.set_scale_mode(ANNOTATION_SIZE_CENTRIC);
    EXPECT_EQ(titles.last(), "View is annotation size centric");
}
