/*
 * Checks that annotate_matches turns each SearchMatch into a USER annotation appended to the
 * record, with gene, product and note texts chosen by the match kind. For two-oligo kinds, the
 * note names which end of each oligo holds its exact run, depending on kind and strand.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "engine/match_annotation.h"

namespace {

// Every field gets a distinct value so a text that swaps fields between oligo A and oligo B shows
// up; the ids '1' and '2' appear in the texts as "Primer 1" and "Primer 2".
SearchMatch two_oligo_match(signed char kind, int strand)
{
    SearchMatch m;
    m.start = 120;
    m.stop = 480;
    m.exact_run_a = 3;
    m.exact_run_b = 12;
    m.tm_a = 60.5f;
    m.tm_b = 58.5f;
    m.id_a = '1';
    m.id_b = '2';
    m.kind = kind;
    m.strand = strand;
    m.matched_pairs_a = 19;
    m.matched_pairs_b = 20;
    m.length_a = 20;
    m.length_b = 21;
    return m;
}

// Returns the most recently appended annotation, the one a single-match call produces.
const GeneAnnotation& last_of(const GenomeRecord& rec)
{
    return rec.annotations.back();
}

} // namespace

// A default SearchMatch gives the exact-match texts. A probe prints its Tm to six significant
// digits, 51.2345678 to 51.2346, with no space before C, while primer Tms keep a space. A kind
// outside the known ones gives "Unknown" and an empty gene. An amplicon reports both exact runs at
// 3' ends; a padlock reports one 3' end and one 5' end, swapped between strands.
TEST(AnnotateMatches, TextsByKind)
{
    SearchMatch probe;
    probe.kind = MATCH_PROBE;
    probe.tm_a = 51.2345678f;
    probe.matched_pairs_a = 18;
    probe.length_a = 20;
    SearchMatch unknown;
    unknown.kind = 5;
    const struct {
        SearchMatch match;
        const char* gene;
        const char* product;
        const char* note;
    } cases[] = {
        {SearchMatch(), "Exact match", "Exact match to search string", ""},
        {probe, "Probe", "Probe Tm is 51.2346C; exact matches = 18/20", ""},
        {two_oligo_match(MATCH_AMPLICON, 0), "Amplicon",
         "Primer 1 Tm is 60.5 C, Primer 2 Tm is 58.5 C",
         "Primer 1 3' exact match = 3 bases, exact matches = 19/20, "
         "Primer 2 3' exact match = 12 bases, exact matches = 20/21"},
        {two_oligo_match(MATCH_PADLOCK, 0), "Padlock",
         "Primer 1 Tm is 60.5 C, Primer 2 Tm is 58.5 C",
         "Primer 1 3' exact match = 3 bases, exact matches = 19/20, "
         "Primer 2 5' exact match = 12 bases, exact matches = 20/21"},
        // On the complement strand A meets the junction with its 5' end.
        {two_oligo_match(MATCH_PADLOCK, 1), "Padlock",
         "Primer 1 Tm is 60.5 C, Primer 2 Tm is 58.5 C",
         "Primer 1 5' exact match = 3 bases, exact matches = 19/20, "
         "Primer 2 3' exact match = 12 bases, exact matches = 20/21"},
        {unknown, "", "Unknown", ""},
    };
    // Each case starts from an empty record, so exactly one annotation must result.
    for (const auto& c : cases) {
        GenomeRecord rec;
        annotate_matches(rec, MatchList{c.match});
        ASSERT_EQ(rec.annotations.size(), 1u);
        const std::vector<std::string>& info = last_of(rec).info;
        EXPECT_EQ(info[INFO_GENE], c.gene);
        EXPECT_EQ(info[INFO_PRODUCT], c.product);
        EXPECT_EQ(info[INFO_NOTE], c.note);
        // Only gene, product and note are filled; these other slots stay empty.
        for (int slot : {INFO_LOCUS_TAG, INFO_EC_NUMBER, INFO_TM, INFO_COG_ID})
            EXPECT_EQ(info[size_t(slot)], "");
    }
}

// Annotations are appended after existing ones without sorting, and a second call with the same
// matches appends a second copy.
TEST(AnnotateMatches, PlainUserAnnotationsAppendedUnsorted)
{
    GenomeRecord rec;
    rec.seq = DNA3Seq(1000, BASE_A);
    GeneAnnotation existing;
    existing.gene_start = 500;
    existing.gene_stop = 600;
    rec.annotations.push_back(existing);

    SearchMatch exact;
    exact.start = 995;
    exact.stop = 1004;   // past the last base: the next layout folds it
    // The two-oligo match comes first, so it must come first in each appended pair.
    const MatchList matches{two_oligo_match(MATCH_PADLOCK, 1), exact};
    annotate_matches(rec, matches);
    annotate_matches(rec, matches);
    // An empty match list adds nothing, so the total stays 1 + 2 + 2 = 5.
    annotate_matches(rec, MatchList());

    ASSERT_EQ(rec.annotations.size(), 5u);
    EXPECT_EQ(rec.annotations.front().gene_start, 500u);
    auto a = std::next(rec.annotations.begin());
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(a->type, USER);
        EXPECT_EQ(a->strand, 1);
        EXPECT_EQ(a->gene_start, 120u);
        EXPECT_EQ(a->gene_stop, 480u);
        ++a;
        EXPECT_EQ(a->strand, 0);
        EXPECT_EQ(a->gene_start, 995u);
        // The stop is stored as given, even past the 1000th base.
        EXPECT_EQ(a->gene_stop, 1004u);
        EXPECT_TRUE(a->segments.empty());
        EXPECT_EQ(a->gene_depth, 0);
        EXPECT_EQ(a->all_depth, 0);
        EXPECT_EQ(a->selected, 0);
        EXPECT_FALSE(a->ids);
        EXPECT_FALSE(a->color);
        EXPECT_FALSE(a->on_gene_track);
        ++a;
    }
    EXPECT_EQ(matches.size(), 2u);
}
