/*
 * Tests the Genome row: its initial values and scale-mode checks, shifting the centre around a
 * circular sequence, complementing, adding, replacing, deleting and importing annotations, and
 * colour slots. LoneRow puts one row built by RowBuilder on a page of its own. The match and spans
 * helpers reduce matches and annotations to start, stop and strand triples that EXPECT_EQ can
 * compare. Each test builds its own rows, so no state passes from one test to the next.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "row_builder.h"
#include "tests/support/record_fixtures.h"
#include "tests/support/thrown.h"
#include "view/genome/genome.h"

namespace {

// A row of the given length, alone on a page of its own.
struct LoneRow {
    // The page must be declared before row: members are initialised in declaration order, so the
    // page exists when builder.add_to(page) runs in the initialiser list.
    GenomePage page;
    // Refers into page, so it stays valid only as long as this LoneRow lives.
    Genome& row;

    explicit LoneRow(const RowBuilder& builder) : row(builder.add_to(page)) {}
};

// Sets only the three fields that spans() and the tests compare.
SearchMatch match(uint32_t start, uint32_t stop, int strand)
{
    SearchMatch m;
    m.start = start;
    m.stop = stop;
    m.strand = strand;
    return m;
}

// Two Spans are equal when start, stop and strand all agree, so vectors of annotations and of
// matches can be compared while ignoring their other fields.
struct Span {
    uint32_t start, stop;
    int strand;
    bool operator==(const Span& o) const
    {
        return start == o.start && stop == o.stop && strand == o.strand;
    }
};

// Keeps the list's order, so a comparison also checks the order in which the annotations are
// stored.
std::vector<Span> spans(const AnnotationList& list)
{
    std::vector<Span> out;
    for (const GeneAnnotation& a : list)
        out.push_back({a.gene_start, a.gene_stop, a.strand});
    return out;
}

// Same reduction for search matches, which name their bounds start and stop rather than gene_start
// and gene_stop.
std::vector<Span> spans(const MatchList& list)
{
    std::vector<Span> out;
    for (const SearchMatch& m : list)
        out.push_back({m.start, m.stop, m.strand});
    return out;
}

} // namespace

TEST(Genome, NewRowHoldsTheInitialValues)
{
    const Genome row(ANNOTATION_SIZE_CENTRIC);
    EXPECT_EQ(row.m_center, 0u);
    EXPECT_EQ(row.m_length, 0u);
    EXPECT_FLOAT_EQ(row.m_font_scale, 1.0f);
    EXPECT_EQ(row.m_gc_half_window, 50u);
    EXPECT_EQ(row.m_tm_half_window, 8u);
    EXPECT_FLOAT_EQ(row.m_salt, 0.2f);
    EXPECT_FLOAT_EQ(row.m_strand_concentration, 1e-7f);
    EXPECT_EQ(row.m_selected, 0);
    EXPECT_EQ(row.m_visible, 1);
    EXPECT_EQ(row.m_show_annotations, 1);
    // A fresh row's hover, hit and match iterators each sit at the end of their own list, which
    // stands for "none".
    EXPECT_TRUE(row.m_hover_annotation == row.m_record.annotations.end());
    EXPECT_TRUE(row.m_current_hit == row.m_hits.end());
    EXPECT_TRUE(row.m_current_match == row.m_matches.end());
    EXPECT_EQ(row.m_record.scale_mode, ANNOTATION_SIZE_CENTRIC);
    EXPECT_EQ(row.m_record.circular, 1);
}

TEST(Genome, ScaleModeOfTheConstructorIsChecked)
{
    EXPECT_EQ(Genome(GENE_CENTRIC).m_record.scale_mode, GENE_CENTRIC);
    // The constructor rejects values other than the two named modes, here 2 and -1, by throwing
    // this message.
    EXPECT_EQ(thrown_message([] { Genome row(2); }), "Illegal scale mode");
    EXPECT_EQ(thrown_message([] { Genome row(-1); }), "Illegal scale mode");
}

TEST(Genome, EveryRowHasASerialOfItsOwn)
{
    const Genome a(GENE_CENTRIC);
    const Genome b(GENE_CENTRIC);
    EXPECT_NE(a.serial(), b.serial());
}

// On a row of length 100 the centre moves back by fraction × half_width bases, modulo the length.
// For example, 5 − 0.1 × 100 = −5 wraps to 95, and 5 + 2 × 100 = 205 wraps to 5.
TEST(Genome, ShiftMovesTheCentreAroundTheOrigin)
{
    const struct {
        uint32_t center, half_width;
        float fraction;
        uint32_t expected;
    } cases[] = {
        {5, 100, 0.1f, 95},      // 10 bases back through the origin
        {5, 100, -2.0f, 5},      // 200 bases forward: two whole turns
        {5, 210, 0.5f, 0},       // 105 bases back
        {50, 9, 0.1f, 50},       // less than a base moves nothing
        {50, 9, -0.5f, 54},      // truncated toward zero, not floored
        {100, 10, 0.1f, 99},     // a centre at the length is base 0
    };
    for (const auto& c : cases) {
        LoneRow lone{RowBuilder(100)};
        lone.row.m_center = c.center;
        lone.row.m_half_width = c.half_width;
        // A second argument of 0 applies the whole-base move at once, and the remainder check
        // below shows that no fraction is carried.
        lone.row.shift(c.fraction, 0);
        EXPECT_EQ(lone.row.m_center, c.expected) << c.center << " by " << c.fraction;
        EXPECT_FLOAT_EQ(lone.row.m_scroll_remainder, 0);
    }
}

// With half_width 1, each call asks for 0.3 of a base. After three calls the total is 0.9, and the
// centre stays put. The fourth call brings it to 1.2, so the centre moves one base, down for a
// positive fraction, and 0.2 is kept as the remainder.
TEST(Genome, SmoothShiftsAddUpToWholeBases)
{
    for (const float fraction : {0.3f, -0.3f}) {
        LoneRow lone{RowBuilder(100)};
        lone.row.m_center = 50;
        lone.row.m_half_width = 1;
        for (int call = 0; call < 3; ++call) {
            lone.row.shift(fraction, 1);
            EXPECT_EQ(lone.row.m_center, 50u);
        }
        lone.row.shift(fraction, 1);
        EXPECT_EQ(lone.row.m_center, fraction > 0 ? 49u : 51u);
        EXPECT_NEAR(lone.row.m_scroll_remainder, fraction > 0 ? 0.2f : -0.2f, 1e-5f);
    }
}

TEST(Genome, ComplementMirrorsCentrePointsAndMatches)
{
    // The row is 10 bases long, so a position p maps to 9 − p when it is complemented.
    LoneRow lone{RowBuilder("AACCGGTTAC").annotation(CDS, 1, 3).annotation(GENE, 8, 1, 1)};
    Genome& row = lone.row;
    row.m_center = 2;
    row.m_user_plot_points = {{0, 1.0f}, {9, 2.0f}, {3, 0.5f}};
    // Matches (0,2) on strand 0 and (8,9) on strand 1 become (7,9) on strand 1 and (0,1) on strand
    // 0: the bounds are mirrored and swapped, the strand flips, and the list ends up ordered by
    // start.
    row.m_matches = {match(0, 2, 0), match(8, 9, 1)};
    row.m_current_match = row.m_matches.begin();

    // These are snapshots taken before complementing, so that the second complement can be checked
    // to restore them exactly.
    const std::string bases = row.m_record.seq.to_string();
    const std::vector<Span> annotations = spans(row.m_record.annotations);
    row.complement();

    EXPECT_EQ(row.m_record.seq.to_string(), "GTAACCGGTT");
    // 10 − 1 − 2 = 7.
    EXPECT_EQ(row.m_center, 7u);
    // The points 0, 9 and 3 map to 9, 0 and 6, and they are stored sorted by position.
    const std::vector<std::pair<uint32_t, float>> points = {{0, 2.0f}, {6, 0.5f}, {9, 1.0f}};
    EXPECT_EQ(row.m_user_plot_points, points);
    EXPECT_EQ(spans(row.m_matches), (std::vector<Span>{{0, 1, 0}, {7, 9, 1}}));
    // The current match is reset rather than moved to the match it became.
    EXPECT_TRUE(row.m_current_match == row.m_matches.end());

    row.complement();
    EXPECT_EQ(row.m_record.seq.to_string(), bases);
    EXPECT_EQ(row.m_center, 2u);
    EXPECT_EQ(spans(row.m_record.annotations), annotations);
    EXPECT_EQ(spans(row.m_matches), (std::vector<Span>{{0, 2, 0}, {8, 9, 1}}));
    EXPECT_EQ(row.m_record.reversed, 0);
}

// A valid scale mode lays the annotations out again, restoring the depth that was overwritten with
// 99. An invalid one throws before anything changes, so the mode and the 99 both stay.
TEST(Genome, SetScaleModeLaysOutAgainOrRefusesAndKeepsTheRow)
{
    LoneRow lone{RowBuilder(200).annotation(GENE, 10, 50).annotation(CDS, 20, 60)};
    Genome& row = lone.row;
    // The annotations 10–50 and 20–60 overlap, so building the row already gives a depth above
    // zero.
    const uint32_t all_depth = row.m_max_all_depth;
    EXPECT_GT(all_depth, 0u);

    row.m_max_all_depth = 99;
    row.set_scale_mode(ANNOTATION_SIZE_CENTRIC);
    EXPECT_EQ(row.m_max_all_depth, all_depth);

    row.m_max_all_depth = 99;
    EXPECT_EQ(thrown_message([&] { row.set_scale_mode(2); }), "Illegal scale mode");
    EXPECT_EQ(row.m_record.scale_mode, ANNOTATION_SIZE_CENTRIC);
    EXPECT_EQ(row.m_max_all_depth, 99u);

    row.set_scale_mode(GENE_CENTRIC);
    EXPECT_EQ(row.m_record.scale_mode, GENE_CENTRIC);
    EXPECT_EQ(row.m_max_all_depth, all_depth);
}

TEST(Genome, DeletingSelectedAnnotationsDropsTheHits)
{
    LoneRow lone{RowBuilder(200).annotation(GENE, 10, 50).annotation(CDS, 20, 60).annotation(CDS, 30, 70)};
    Genome& row = lone.row;
    row.m_hits.push_back(row.m_record.annotations.begin());

    // Nothing is selected yet, so nothing is deleted, and the hit list is left as it was.
    EXPECT_EQ(row.delete_selected_annotations(), 0);
    EXPECT_EQ(row.m_hits.size(), 1u);

    auto cds = std::find_if(row.m_record.annotations.begin(), row.m_record.annotations.end(),
                            [](const GeneAnnotation& a) { return a.gene_start == 30; });
    cds->selected = 1;
    const uint64_t gone = cds->serial;
    row.m_hover_annotation = cds;
    row.m_current_hit = row.m_hits.begin();
    // Deleting one selected annotation clears the whole hit list, not only hits on that
    // annotation. It also resets the current hit and the hover, and lays the rest out again,
    // giving depth 1.
    EXPECT_EQ(row.delete_selected_annotations(), 1);
    EXPECT_TRUE(row.m_hits.empty());
    EXPECT_TRUE(row.m_current_hit == row.m_hits.end());
    EXPECT_TRUE(row.m_hover_annotation == row.m_record.annotations.end());
    EXPECT_TRUE(row.find_annotation(gone) == row.m_record.annotations.end());
    EXPECT_EQ(row.m_max_all_depth, 1u);
}

// Adding an annotation that overlaps the existing gene (20–60 against 10–50) lays the row out
// again, raising the depth from 0 to 1 and resetting the hover.
TEST(Genome, AddedAndReplacedAnnotationsAreLaidOut)
{
    LoneRow lone{RowBuilder(200).annotation(GENE, 10, 50)};
    Genome& row = lone.row;
    EXPECT_EQ(row.m_max_all_depth, 0u);
    row.m_hover_annotation = row.m_record.annotations.begin();

    row.add_annotation(make_annotation(CDS, 20, 60));
    EXPECT_EQ(row.m_max_all_depth, 1u);
    EXPECT_TRUE(row.m_hover_annotation == row.m_record.annotations.end());

    // Written over in place, the annotation keeps its serial number, so an
    // editor holding it finds it again.
    const uint64_t cds = std::find_if(row.m_record.annotations.begin(), row.m_record.annotations.end(),
                                      [](const GeneAnnotation& a) { return a.type == CDS; })->serial;
    row.replace_annotation(make_annotation(CDS, 100, 120), row.find_annotation(cds));
    ASSERT_FALSE(row.find_annotation(cds) == row.m_record.annotations.end());
    EXPECT_EQ(row.find_annotation(cds)->gene_start, 100u);

    const size_t before = row.m_record.annotations.size();
    // When find_annotation(0) gives a target, replace_annotation treats it as an addition, which
    // the size check shows by the list growing by one.
    row.replace_annotation(make_annotation(USER, 150, 160), row.find_annotation(0));
    EXPECT_EQ(row.m_record.annotations.size(), before + 1);
}

TEST(Genome, InitialColoursBySlot)
{
    // This is channel value 128 on a 0–255 scale, given as a float the way the colour arrays hold
    // it.
    const float half = 128.0f / 255.0f;
    const struct {
        ColorSlot slot;
        float rgba[4];
    } cases[] = {
        {ColorSlot::SELECTION, {1, 1, 0, 1}},
        {ColorSlot::BACKGROUND, {1, 1, 1, 1}},
        {ColorSlot::TEXT, {0, 0, 0, 1}},
        {ColorSlot::GENE, {1, 0, 0, 1}},
        {ColorSlot::PSEUDO_GENE, {1, 0, 1, 1}},
        {ColorSlot::CDS, {0, half, 0, 1}},
        {ColorSlot::ANNOTATION, {0, 0, half, 1}},
        {ColorSlot::PRIMER, {1, half, 0, 1}},
        {ColorSlot::RNA, {0, 0, 0, 1}},
        {ColorSlot::INTERGENIC, {half, half, half, 1}},
        {ColorSlot::MINUS_STRAND_SELECTION, {0, 0, 1, 1}},
        {ColorSlot::PLUS_STRAND_SELECTION, {1, 0, 0, 1}},
        {ColorSlot::USER, {1, half, 0, 1}},
    };
    Genome row(ANNOTATION_SIZE_CENTRIC);
    // The row's named colour arrays are the same storage that color_of returns for their slots.
    EXPECT_EQ(row.m_gene_color, row.color_of(ColorSlot::GENE));
    EXPECT_EQ(row.m_user_color, row.color_of(ColorSlot::USER));
    for (const auto& c : cases)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(row.color_of(c.slot)[i], c.rgba[i]) << int(c.slot) << " component " << i;
    // CUSTOM has no colour of its own on the row.
    EXPECT_EQ(row.color_of(ColorSlot::CUSTOM), nullptr);
}

// For every slot below ROW_COLOR_COUNT, set_color divides each 0–255 channel by 255 (255 → 1, 128
// → 128/255), keeps the alpha already there and returns 1.
TEST(Genome, SetColorBySlot)
{
    for (int slot = 0; slot < ROW_COLOR_COUNT; ++slot) {
        Genome row(ANNOTATION_SIZE_CENTRIC);
        float* color = row.color_of(ColorSlot(slot));
        color[3] = 0.25f;
        EXPECT_EQ(row.set_color(255, 128, 0, ColorSlot(slot)), 1);
        EXPECT_EQ(color[0], 1.0f);
        EXPECT_EQ(color[1], 128.0f / 255.0f);
        EXPECT_EQ(color[2], 0.0f);
        EXPECT_EQ(color[3], 0.25f) << "alpha stays, slot " << slot;
    }
    Genome row(ANNOTATION_SIZE_CENTRIC);
    const float gene[4] = {row.m_gene_color[0], row.m_gene_color[1], row.m_gene_color[2], row.m_gene_color[3]};
    // Slots 14 and −1 still return 1, and the gene colour is checked afterwards to show it was
    // left unchanged.
    EXPECT_EQ(row.set_color(1, 2, 3, ColorSlot(14)), 1);
    EXPECT_EQ(row.set_color_rgba(0.1f, 0.2f, 0.3f, 0.4f, ColorSlot(-1)), 1);
    EXPECT_TRUE(std::equal(gene, gene + 4, row.m_gene_color));
}

// A CUSTOM colour goes to each selected annotation instead of to a row slot. It returns 0 when
// none is selected. The channels are divided by 255 (51 → 0.2), and the annotation's alpha stays 0
// whatever alpha is passed.
TEST(Genome, CustomColourGoesToSelectedAnnotations)
{
    LoneRow lone{RowBuilder(200).annotation(GENE, 10, 50).annotation(CDS, 20, 60)};
    Genome& row = lone.row;
    EXPECT_EQ(row.set_color(10, 20, 30, ColorSlot::CUSTOM), 0);

    GeneAnnotation& gene = *row.m_record.annotations.begin();
    gene.selected = 1;
    EXPECT_EQ(row.set_color(255, 0, 51, ColorSlot::CUSTOM), 1);
    ASSERT_TRUE(gene.color);
    EXPECT_EQ(gene.color[0], 1.0f);
    EXPECT_EQ(gene.color[2], 0.2f);
    EXPECT_EQ(gene.color[3], 0.0f);
    EXPECT_EQ(row.set_color_rgba(0.5f, 0.5f, 0.5f, 1.0f, ColorSlot::CUSTOM), 1);
    EXPECT_EQ(gene.color[0], 0.5f);
    EXPECT_EQ(gene.color[3], 0.0f) << "the alpha given is not used";
    for (const GeneAnnotation& a : row.m_record.annotations)
        EXPECT_EQ(bool(a.color), a.selected == 1);
}

// Importing annotations from another row drops the hits that pointed at intergenic spaces and
// keeps the hit on the gene. The current hit pointed at one of the dropped entries, so it is reset
// to end. The length stays 200. The imported CDS (30–150) overlaps the gene, so the depth becomes
// 1.
TEST(Genome, ImportKeepsOnlyTheHitsThatOutliveIt)
{
    LoneRow lone{RowBuilder(200).annotation(GENE, 10, 50)};
    Genome& row = lone.row;
    for (auto a = row.m_record.annotations.begin(); a != row.m_record.annotations.end(); ++a)
        row.m_hits.push_back(a);
    // The current hit is aimed at the last annotation, which the next line confirms is an
    // intergenic space, so the import has to drop it.
    row.m_current_hit = std::prev(row.m_hits.end());
    ASSERT_EQ((*row.m_current_hit)->type, INTERGENIC);

    Genome source(ANNOTATION_SIZE_CENTRIC);
    source.m_record.annotations.push_back(make_annotation(CDS, 30, 150));
    EXPECT_EQ(row.import_annotation(source), 1);
    ASSERT_EQ(row.m_hits.size(), 1u) << "the intergenic spaces went";
    EXPECT_EQ(row.m_hits.front()->type, GENE);
    EXPECT_TRUE(row.m_current_hit == row.m_hits.end());
    EXPECT_EQ(row.m_length, 200u);
    EXPECT_EQ(row.m_max_all_depth, 1u);
    EXPECT_EQ(std::count_if(row.m_record.annotations.begin(), row.m_record.annotations.end(),
                            [](const GeneAnnotation& a) { return a.type == CDS; }),
              1);
}
