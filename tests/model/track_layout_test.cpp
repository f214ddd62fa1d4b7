/*
 * Checks GenomeRecord::compute_gene_depth and the calls built on it. A run sorts the annotations
 * and folds ranges that pass the end of a circular sequence. It then gives each annotation a
 * first-fit row on the gene track and on the all-annotations track, and on request adds INTERGENIC
 * annotations over the uncovered stretches, with annotation_count and gene_track_count following.
 * make_record builds an all-A record, placed and spaces read the layout back, and
 * delete_selected_annotations and import_annotations are judged by the layout they leave.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "model/annotation.h"
#include "model/status_text.h"

namespace {

// The type and the inclusive start and stop of one annotation to build.
struct Ann {
    int type;
    uint32_t start;
    uint32_t stop;
};

GenomeRecord make_record(uint32_t length, int circular, int mode, const std::vector<Ann>& annotations)
{
    GenomeRecord r;
    // A length of 0 leaves the sequence empty, for records without one.
    if (length > 0)
        r.seq = DNA3Seq(length, BASE_A);
    r.circular = circular;
    r.scale_mode = mode;
    for (const Ann& a : annotations) {
        GeneAnnotation g;
        g.type = a.type;
        g.gene_start = a.start;
        g.gene_stop = a.stop;
        r.annotations.push_back(g);
    }
    return r;
}

// One annotation as laid out: type, range, gene-track row, all-track row,
// whether it is on the gene track.
struct Placed {
    int type;
    uint32_t start;
    uint32_t stop;
    int32_t gene_depth;
    int32_t all_depth;
    bool on_gene_track;
};

bool operator==(const Placed& a, const Placed& b)
{
    return a.type == b.type && a.start == b.start && a.stop == b.stop && a.gene_depth == b.gene_depth &&
           a.all_depth == b.all_depth && a.on_gene_track == b.on_gene_track;
}

// Lets gtest print a mismatched Placed readably.
std::ostream& operator<<(std::ostream& out, const Placed& p)
{
    return out << "{type " << p.type << " [" << p.start << ", " << p.stop << "] gene " << p.gene_depth
               << " all " << p.all_depth << (p.on_gene_track ? " on" : " off") << "}";
}

std::vector<Placed> placed(const GenomeRecord& r)
{
    std::vector<Placed> out;
    for (const GeneAnnotation& a : r.annotations)
        out.push_back({a.type, a.gene_start, a.gene_stop, a.gene_depth, a.all_depth, a.on_gene_track});
    return out;
}

// Returns the INTERGENIC ranges in annotation order.
std::vector<Segment> spaces(const GenomeRecord& r)
{
    std::vector<Segment> out;
    for (const GeneAnnotation& a : r.annotations) {
        if (a.type == INTERGENIC)
            out.push_back(Segment(a.gene_start, a.gene_stop));
    }
    return out;
}

// Uses GeneAnnotation's own ordering.
bool sorted(const GenomeRecord& r)
{
    return std::is_sorted(r.annotations.begin(), r.annotations.end());
}

GenomeRecord worked_example(int circular)
{
    // CDS and GENE overlap on 150..200, while MISC lies apart, leaving gaps before, between and
    // after them.
    return make_record(1000, circular, GENE_CENTRIC, {{CDS, 100, 200}, {GENE, 150, 300}, {MISC, 500, 600}});
}

// Passed to compute_gene_depth to ask for intergenic spaces or not.
const int WITH_SPACES = 1;
const int WITHOUT_SPACES = 0;

} // namespace

TEST(TrackLayout, WorkedExample)
{
    GenomeRecord r = worked_example(1);
    r.compute_gene_depth(WITH_SPACES);
    // GENE overlaps CDS, so it takes row 1 on both tracks, and gene-centric mode keeps MISC and
    // the spaces off the gene track. On the circle the space after MISC runs from 601 past the end
    // to 1099, covering 0..99 as well, so there is no separate leading space. The line instead
    // gets 0..99 and a trailing 601..999, six annotations in all.
    const std::vector<Placed> expected = {
        {CDS, 100, 200, 0, 0, true},
        {GENE, 150, 300, 1, 1, true},
        {INTERGENIC, 301, 499, 0, 0, false},
        {MISC, 500, 600, 0, 0, false},
        {INTERGENIC, 601, 1099, 0, 0, false},
    };
    EXPECT_EQ(placed(r), expected);
    EXPECT_EQ(r.gene_track_count, 2);
    EXPECT_EQ(r.annotation_count, 5);

    GenomeRecord linear = worked_example(0);
    linear.compute_gene_depth(WITH_SPACES);
    EXPECT_EQ(spaces(linear), (std::vector<Segment>{{0, 99}, {301, 499}, {601, 999}}));
    EXPECT_EQ(linear.annotation_count, 6);

    GenomeRecord bare = worked_example(1);
    bare.compute_gene_depth(WITHOUT_SPACES);
    // Without spaces only the three given annotations remain.
    EXPECT_EQ(placed(bare), (std::vector<Placed>{expected[0], expected[1], expected[3]}));
    EXPECT_EQ(bare.annotation_count, 3);
}

TEST(TrackLayout, IntergenicSpacesFillOnlyUncoveredStretches)
{
    // On a circle a stop past the length means the range wraps, so one annotation on 10..20 leaves
    // a single space 21..1009, whereas a line leaves 0..9 and 21..999. A range whose stop lies
    // below its start, as in 5..4, covers the whole circle. A record without a sequence gets no
    // spaces.
    const struct {
        const char* what;
        uint32_t length;
        int circular;
        std::vector<Ann> annotations;
        std::vector<Segment> spaces;
    } cases[] = {
        {"empty circle", 1000, 1, {}, {{0, 999}}},
        {"empty line", 1000, 0, {}, {{0, 999}}},
        {"no sequence", 0, 1, {}, {}},
        {"whole circle from 5", 1000, 1, {{MISC, 5, 4}}, {}},
        {"whole circle from 0", 1000, 1, {{MISC, 0, 999}}, {}},
        {"whole line", 1000, 0, {{MISC, 0, 999}}, {}},
        {"one on a circle", 1000, 1, {{MISC, 10, 20}}, {{21, 1009}}},
        {"one on a line", 1000, 0, {{MISC, 10, 20}}, {{0, 9}, {21, 999}}},
        {"adjacent to the end", 1000, 1, {{MISC, 0, 99}, {MISC, 100, 199}, {MISC, 200, 999}}, {}},
        {"from the origin", 1000, 1, {{MISC, 0, 99}, {MISC, 100, 199}}, {{200, 999}}},
        {"contained", 1000, 1, {{MISC, 100, 500}, {MISC, 200, 300}, {MISC, 600, 700}},
         {{501, 599}, {701, 1099}}},
        {"first ends at the last base", 1000, 1, {{MISC, 100, 999}, {MISC, 200, 300}}, {{0, 99}}},
        {"through the origin: no trailing space", 1000, 1, {{MISC, 900, 50}, {MISC, 200, 300}}, {{51, 199}}},
        {"nothing reaches into the part before the origin", 1000, 1,
         {{MISC, 900, 50}, {MISC, 100, 200}, {MISC, 950, 960}}, {{51, 99}, {201, 899}}},
        {"past the end of a line", 1000, 0, {{MISC, 900, 1049}, {MISC, 100, 200}}, {{50, 99}}},
    };
    // Spaces must come out in sorted order and be counted in annotation_count.
    for (const auto& c : cases) {
        GenomeRecord r = make_record(c.length, c.circular, GENE_CENTRIC, c.annotations);
        r.compute_gene_depth(WITH_SPACES);
        EXPECT_EQ(spaces(r), c.spaces) << c.what;
        EXPECT_TRUE(sorted(r)) << c.what;
        EXPECT_EQ(r.annotation_count, int32_t(r.annotations.size())) << c.what;
    }
}

TEST(TrackLayout, AnEmptyRecordGetsOneSpaceOnTheGeneTrack)
{
    // With no annotations, the single space is put on the gene track in either mode, so
    // gene_track_count is 1.
    for (int mode : {GENE_CENTRIC, ANNOTATION_SIZE_CENTRIC}) {
        GenomeRecord r = make_record(1000, 1, mode, {});
        r.compute_gene_depth(WITH_SPACES);
        ASSERT_EQ(r.annotations.size(), 1u);
        EXPECT_TRUE(r.annotations.front().on_gene_track);
        EXPECT_EQ(r.gene_track_count, 1);
        EXPECT_EQ(r.annotation_count, 1);
    }
}

TEST(TrackLayout, SizeCentricThresholdIsTheUpperMedianGeneLength)
{
    GenomeRecord r = make_record(10000, 1, ANNOTATION_SIZE_CENTRIC,
                                 {{CDS, 0, 100}, {GENE, 200, 350}, {MISC, 400, 599}, {USER, 700, 749}});
    // The gene lengths here are CDS 101 and GENE 151, counted inclusively, and the upper median of
    // the two is 151. Annotations at least that long go on the gene track: GENE, the 200-base MISC
    // and the 9250-base last space. CDS, USER and the shorter spaces stay off.
    r.compute_gene_depth(WITH_SPACES);
    const std::vector<Placed> expected = {
        {CDS, 0, 100, 0, 0, false},
        {INTERGENIC, 101, 199, 0, 0, false},
        {GENE, 200, 350, 0, 0, true},
        {INTERGENIC, 351, 399, 0, 0, false},
        {MISC, 400, 599, 0, 0, true},
        {INTERGENIC, 600, 699, 0, 0, false},
        {USER, 700, 749, 0, 0, false},
        {INTERGENIC, 750, 9999, 0, 0, true},
    };
    EXPECT_EQ(placed(r), expected);
    EXPECT_EQ(r.gene_track_count, 2);

    // With gene lengths 10, 20 and 30 the threshold is 20, so the 10-base CDS stays off. In the
    // last case there is no gene, and both one-base annotations go on the track.
    const struct {
        std::vector<Ann> annotations;
        std::vector<bool> on_gene_track;
    } cases[] = {
        {{{CDS, 0, 9}, {GENE, 100, 119}, {PSEUDO_GENE, 200, 229}}, {false, true, true}},
        {{{CDS, 0, 9}, {RNA, 100, 100}, {TRNA, 200, 208}}, {true, false, false}},
        {{{USER, 0, 0}, {MISC, 100, 100}}, {true, true}},
    };
    for (const auto& c : cases) {
        GenomeRecord g = make_record(1000, 1, ANNOTATION_SIZE_CENTRIC, c.annotations);
        g.compute_gene_depth(WITHOUT_SPACES);
        std::vector<bool> on;
        for (const GeneAnnotation& a : g.annotations)
            on.push_back(a.on_gene_track);
        EXPECT_EQ(on, c.on_gene_track);
    }
}

TEST(TrackLayout, RowsAreFirstFit)
{
    // Rows are zero-based and ranges inclusive, so sharing even one base pushes the later
    // annotation to the next row, while adjacent ranges share a row. 800..5 and 900..10 overlap
    // near the origin, but 20..30 is clear of both. In gene-centric mode, non-gene types keep gene
    // row 0 but still stack on the all track, where TRNA and USER both sit inside MISC on row 1.
    const struct {
        const char* what;
        int mode;
        std::vector<Ann> annotations;
        std::vector<int32_t> gene_depth;
        std::vector<int32_t> all_depth;
    } cases[] = {
        {"adjacent share a row", GENE_CENTRIC, {{CDS, 0, 99}, {CDS, 100, 199}}, {0, 0}, {0, 0}},
        {"one shared base does not", GENE_CENTRIC, {{CDS, 0, 100}, {CDS, 100, 199}}, {0, 1}, {0, 1}},
        {"through the origin opens a new row", GENE_CENTRIC, {{CDS, 800, 5}, {CDS, 900, 10}, {CDS, 20, 30}},
         {0, 1, 0}, {0, 1, 0}},
        {"gene-centric gene track holds genes only", GENE_CENTRIC, {{MISC, 0, 500}, {TRNA, 10, 20}, {USER, 30, 40}},
         {0, 0, 0}, {0, 1, 1}},
        {"last meets the first across the origin", GENE_CENTRIC,
         {{CDS, 950, 10}, {CDS, 100, 200}, {CDS, 960, 980}}, {0, 0, 0}, {0, 0, 1}},
        {"size-centric places every type", ANNOTATION_SIZE_CENTRIC, {{MISC, 0, 500}, {USER, 10, 20}},
         {0, 1}, {0, 1}},
    };
    for (const auto& c : cases) {
        GenomeRecord r = make_record(1000, 1, c.mode, c.annotations);
        r.compute_gene_depth(WITHOUT_SPACES);
        std::vector<int32_t> gene, all;
        for (const GeneAnnotation& a : r.annotations) {
            gene.push_back(a.gene_depth);
            all.push_back(a.all_depth);
        }
        EXPECT_EQ(gene, c.gene_depth) << c.what;
        EXPECT_EQ(all, c.all_depth) << c.what;
    }
}

TEST(TrackLayout, UnknownModesAndTypesKeepTheirRows)
{
    // Mode 7 is neither known mode: the preset rows survive, nothing joins the gene track and
    // gene_track_count stays 0.
    GenomeRecord r = make_record(1000, 1, 7, {{CDS, 10, 20}});
    r.annotations.front().gene_depth = 5;
    r.annotations.front().all_depth = 6;
    r.compute_gene_depth(WITHOUT_SPACES);
    EXPECT_EQ(placed(r), (std::vector<Placed>{{CDS, 10, 20, 5, 6, false}}));
    EXPECT_EQ(r.gene_track_count, 0);
    EXPECT_EQ(r.annotation_count, 1);

    // In a known mode, an annotation of unknown type 12 keeps its preset rows and flag and does
    // not push the CDS it overlaps off row 0.
    GenomeRecord odd = make_record(1000, 1, GENE_CENTRIC, {{12, 10, 20}, {CDS, 15, 30}});
    odd.annotations.front().gene_depth = 5;
    odd.annotations.front().all_depth = 6;
    odd.annotations.front().on_gene_track = true;
    odd.compute_gene_depth(WITHOUT_SPACES);
    EXPECT_EQ(placed(odd), (std::vector<Placed>{{12, 10, 20, 5, 6, true}, {CDS, 15, 30, 0, 0, true}}));
}

TEST(TrackLayout, FoldsAndSortsFirst)
{
    // On 1000 bases, 990..1009 is folded to 990..9 and then sorts before 100..200.
    GenomeRecord r = make_record(1000, 1, GENE_CENTRIC, {{CDS, 500, 600}, {CDS, 990, 1009}, {CDS, 100, 200}});
    r.compute_gene_depth(WITHOUT_SPACES);
    EXPECT_EQ(placed(r), (std::vector<Placed>{{CDS, 990, 9, 0, 0, true},
                                              {CDS, 100, 200, 0, 0, true},
                                              {CDS, 500, 600, 0, 0, true}}));
}

TEST(TrackLayout, RunningAgainAddsNoSecondSetOfSpaces)
{
    GenomeRecord r = worked_example(1);
    r.compute_gene_depth(WITH_SPACES);
    r.compute_gene_depth(WITH_SPACES);
    // The trailing space now runs through the origin, and comes first.
    EXPECT_EQ(spaces(r), (std::vector<Segment>{{601, 99}, {301, 499}}));
    // From the second run on, the trailing space is folded like any other annotation and no new
    // spaces appear, so further runs change nothing.
    const std::vector<Placed> second = placed(r);
    r.compute_gene_depth(WITH_SPACES);
    EXPECT_EQ(placed(r), second);
}

TEST(TrackLayout, StatusLines)
{
    std::vector<std::string> titles;
    // Each run flushes a sorting line, then an intergenic line only when spaces are asked for,
    // then Done.
    set_status_title_sink([&](const std::string& t) { titles.push_back(t); });
    GenomeRecord r = worked_example(1);
    r.compute_gene_depth(WITH_SPACES);
    r.compute_gene_depth(WITHOUT_SPACES);
    set_status_title_sink(nullptr);
    EXPECT_EQ(titles, (std::vector<std::string>{"Sorting and computing gene depth ...", "Adding intergenic spaces ...",
                                                "Done", "Sorting and computing gene depth ...", "Done"}));
}

TEST(TrackLayout, GeneStartPastTheEndStopsTheRun)
{
    // A start of 1005 on 1000 bases makes the length computation in the size-centric pass throw,
    // and the run stops there.
    GenomeRecord r = make_record(1000, 1, ANNOTATION_SIZE_CENTRIC, {{CDS, 1005, 5}});
    try {
        r.compute_gene_depth(WITH_SPACES);
        ADD_FAILURE();
    } catch (const char* message) {
        EXPECT_STREQ(message, "annotation:length: gene_start is out of bounds!");
    }
}

TEST(TrackLayout, ARecordWithoutSequenceGetsRowsOnly)
{
    // With no sequence the annotations are still sorted and given rows: 15..30 overlaps 10..20 and
    // so goes on row 1.
    GenomeRecord r = make_record(0, 1, ANNOTATION_SIZE_CENTRIC, {{USER, 15, 30}, {USER, 10, 20}});
    r.compute_gene_depth(WITHOUT_SPACES);
    EXPECT_EQ(placed(r), (std::vector<Placed>{{USER, 10, 20, 0, 0, true}, {USER, 15, 30, 1, 1, true}}));
    EXPECT_EQ(r.annotation_count, 2);
}

TEST(TrackLayout, DeleteSelectedAnnotations)
{
    // Without a selection the call returns false and leaves the record as built, with no spaces
    // added.
    GenomeRecord untouched = worked_example(1);
    EXPECT_FALSE(untouched.delete_selected_annotations());
    EXPECT_EQ(untouched.annotations.size(), 3u);
    EXPECT_EQ(spaces(untouched), std::vector<Segment>());

    GenomeRecord r = worked_example(1);
    r.compute_gene_depth(WITH_SPACES);
    for (GeneAnnotation& a : r.annotations)
        a.selected = a.type == GENE ? 1 : 0;
    // Deleting GENE reruns the layout with spaces. The gap 201..300 it leaves gets a new space,
    // and the old trailing space, folded to 601..99, sorts first.
    EXPECT_TRUE(r.delete_selected_annotations());
    EXPECT_EQ(placed(r), (std::vector<Placed>{{INTERGENIC, 601, 99, 0, 0, false},
                                              {CDS, 100, 200, 0, 0, true},
                                              {INTERGENIC, 201, 300, 0, 0, false},
                                              {INTERGENIC, 301, 499, 0, 0, false},
                                              {MISC, 500, 600, 0, 0, false}}));
    EXPECT_EQ(r.annotation_count, 5);
}

TEST(TrackLayout, ImportAnnotations)
{
    GenomeRecord r = make_record(1000, 1, GENE_CENTRIC, {{CDS, 100, 200}});
    r.compute_gene_depth(WITH_SPACES);
    const GenomeRecord other =
        make_record(0, 1, GENE_CENTRIC, {{USER, 1200, 1300}, {USER, 900, 1100}, {CDS, 300, 400}, {USER, 1000, 5}});
    // Of the imported ranges, 900..1100 is folded to 900..100, while 1200..1300 and 1000..5, whose
    // starts are not below 1000, are left out. The old space 201..1099 gives way to 201..299, and
    // CDS 100..200 lies inside the folded USER range, so it moves to row 1 of the all track.
    EXPECT_EQ(r.import_annotations(other), 1);
    EXPECT_EQ(placed(r), (std::vector<Placed>{{USER, 900, 100, 0, 0, false},
                                              {CDS, 100, 200, 0, 1, true},
                                              {INTERGENIC, 201, 299, 0, 0, false},
                                              {CDS, 300, 400, 0, 0, true}}));
}

TEST(TrackLayout, ImportingARecordIntoItselfDoublesItsAnnotations)
{
    GenomeRecord r = make_record(1000, 1, GENE_CENTRIC, {{CDS, 100, 200}, {MISC, 500, 600}});
    r.compute_gene_depth(WITH_SPACES);
    // Importing a record into itself adds a copy of each annotation that is not a space.
    EXPECT_EQ(r.import_annotations(r), 1);
    std::vector<Segment> ranges;
    for (const GeneAnnotation& a : r.annotations)
        if (a.type != INTERGENIC)
            ranges.push_back(Segment(a.gene_start, a.gene_stop));
    EXPECT_EQ(ranges, (std::vector<Segment>{{100, 200}, {100, 200}, {500, 600}, {500, 600}}));
}

TEST(TrackLayout, SpacesNeverOverlapAnnotations)
{
    std::mt19937 rng(11);
    for (int round = 0; round < 3000; ++round) {
        // Random records of 50 to 349 bases get up to seven annotations of types 0..7, whose stops
        // may pass the end; the mode is drawn as 0 or 1.
        const uint32_t length = 50 + rng() % 300;
        const int circular = int(rng() % 2);
        std::vector<Ann> annotations(rng() % 8);
        bool any_wrap = false;
        for (Ann& a : annotations) {
            a.type = int(rng() % 8);
            a.start = rng() % length;
            a.stop = a.start + rng() % (length / 2);
            any_wrap = any_wrap || a.stop >= length;
        }
        GenomeRecord r = make_record(length, circular, int(rng() % 2), annotations);
        r.compute_gene_depth(WITH_SPACES);
        const std::string what = "round " + std::to_string(round);
        ASSERT_TRUE(sorted(r)) << what;
        // cover counts, for each base, the annotations and spaces over it, wrapping at the end.
        std::vector<int> cover(length, 0);
        for (const GeneAnnotation& s : r.annotations) {
            for (uint32_t n = 0; n < s.length(length); ++n)
                ++cover[(s.gene_start + n) % length];
        }
        for (const GeneAnnotation& s : r.annotations) {
            if (s.type != INTERGENIC)
                continue;
            for (const GeneAnnotation& a : r.annotations) {
                if (a.type != INTERGENIC) {
                    // No space may overlap any other annotation, counting overlaps that wrap
                    // round.
                    ASSERT_FALSE(circular_overlap(int32_t(s.gene_start), int32_t(s.gene_stop), int32_t(a.gene_start),
                                                  int32_t(a.gene_stop), int32_t(length)))
                        << what << ": space " << s.gene_start << ".." << s.gene_stop << " over " << a.gene_start
                        << ".." << a.gene_stop;
                }
            }
        }
        // Without an annotation through the origin every base is covered.
        if (!any_wrap) {
            ASSERT_EQ(std::count(cover.begin(), cover.end(), 0), 0) << what;
        }
        const size_t count = r.annotations.size();
        // A second run must not add any spaces.
        r.compute_gene_depth(WITH_SPACES);
        ASSERT_EQ(r.annotations.size(), count) << what;
    }
}
