/*
 * Tests record_match, finish_annotation_refs and the ordering of SearchMatch over a 1000-base
 * circle whose annotations are given as ranges. record_match appends a match to a MatchList and
 * adds references to the record's annotations that it overlaps. finish_annotation_refs then
 * reorders those references and drops repeats. SearchMatch compares by start alone. The helpers
 * pick annotations by list position and turn references back into ranges, so each check compares
 * both content and order.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "search_fixtures.h"
#include "engine/search_match.h"

namespace {

// A (gene_start, gene_stop) pair with both ends inclusive; a start above the stop, as in {990, 9},
// runs through the origin.
typedef std::pair<uint32_t, uint32_t> Range;

// A circle of 1000 bases with annotations of the given ranges.
GenomeRecord circle_with(const std::vector<Range>& ranges)
{
    return record_of(std::string(1000, 'A'), 1, ranges);
}

AnnotationList::iterator nth(GenomeRecord& rec, size_t i)
{
    // Walks the list from its start; i must be below the annotation count, or the iterator lands
    // past the end.
    return std::next(rec.annotations.begin(), long(i));
}

std::vector<Range> ranges_of(const AnnotationRefList& refs)
{
    std::vector<Range> out;
    // Keeps the order of the references, so the comparisons also check the order that the code
    // under test produced.
    for (AnnotationList::iterator a : refs)
        out.emplace_back(a->gene_start, a->gene_stop);
    return out;
}

SearchMatch match_at(uint32_t start, uint32_t stop)
{
    SearchMatch m;
    m.start = start;
    m.stop = stop;
    return m;
}

} // namespace

TEST(RecordMatch, AppendsTheMatchAndTheAnnotationsItOverlapsInListOrder)
{
    // The annotations are not listed by position, so the expected references show list order
    // rather than sorted order; {0, 1000} spans the whole circle and is overlapped by every match.
    GenomeRecord rec = circle_with({{150, 160}, {990, 9}, {100, 200}, {500, 600}, {0, 1000}});
    const struct {
        Range match;
        std::vector<Range> overlapped;
    } cases[] = {
        {{150, 180}, {{150, 160}, {100, 200}, {0, 1000}}},
        {{995, 5}, {{990, 9}, {0, 1000}}},               // through the origin
        {{201, 499}, {{0, 1000}}},                       // only the whole circle
        {{600, 600}, {{500, 600}, {0, 1000}}},           // ends are inclusive
    };
    for (const auto& c : cases) {
        MatchList matches;
        AnnotationRefList refs;
        // A match already in the list shows that record_match appends: the list must hold two
        // afterwards.
        matches.push_back(match_at(7, 7));
        record_match(rec, match_at(c.match.first, c.match.second), matches, refs);
        ASSERT_EQ(matches.size(), 2u);
        EXPECT_EQ(matches.back().start, c.match.first);
        EXPECT_EQ(matches.back().stop, c.match.second);
        EXPECT_EQ(ranges_of(refs), c.overlapped) << c.match.first << ".." << c.match.second;
    }
}

TEST(FinishAnnotationRefs, ReverseAnnotationOrderWithOriginLast)
{
    // Pushed as 0, 2, 1, 3, 4, so the result cannot come from push order. Starts fall 900, 500,
    // 500, 100, with 500..550 ahead of 500..520 as found. The range through the origin, 990..9,
    // goes last despite its larger start.
    GenomeRecord rec = circle_with({{100, 150}, {900, 950}, {990, 9}, {500, 550}, {500, 520}});
    AnnotationRefList refs;
    for (size_t i : {0, 2, 1, 3, 4})
        refs.push_back(nth(rec, i));
    finish_annotation_refs(refs);
    EXPECT_EQ(ranges_of(refs),
              (std::vector<Range>{{900, 950}, {500, 550}, {500, 520}, {100, 150}, {990, 9}}));
}

TEST(FinishAnnotationRefs, EveryDuplicateGoesEqualRangesStayInFoundOrder)
{
    // Annotations 0 and 1 share a range, so annotation 0's two references
    // are not neighbours after the sort; the later one still goes.
    GenomeRecord rec = circle_with({{10, 20}, {10, 20}, {30, 40}});
    // Range 30..40 has the highest start, so annotation 2 leads, then 0 and 1 in found order; the
    // second references of 0, 2 and 1 are dropped.
    AnnotationRefList refs{nth(rec, 0), nth(rec, 1), nth(rec, 2), nth(rec, 0), nth(rec, 2),
                           nth(rec, 1)};
    finish_annotation_refs(refs);
    EXPECT_EQ(refs, (AnnotationRefList{nth(rec, 2), nth(rec, 0), nth(rec, 1)}));

    // The first reference of each annotation is kept where it was found, so 1 stays ahead of 0.
    AnnotationRefList reversed{nth(rec, 1), nth(rec, 0), nth(rec, 1)};
    finish_annotation_refs(reversed);
    EXPECT_EQ(reversed, (AnnotationRefList{nth(rec, 1), nth(rec, 0)}));

    AnnotationRefList empty;
    finish_annotation_refs(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(SearchMatchOrder, ByStartAloneSoASortKeepsFoundOrder)
{
    // b is left with the id_a that match_at gives, which the expected list takes to be 0; a and c
    // share start 50.
    SearchMatch a = match_at(50, 60), b = match_at(10, 900), c = match_at(50, 55);
    a.id_a = 'a';
    c.id_a = 'c';
    EXPECT_TRUE(b < a);
    EXPECT_FALSE(a < c);
    EXPECT_FALSE(c < a);
    MatchList list{a, b, c};
    // std::list::sort is stable, so with a and c equal under operator< the order b, a, c follows.
    list.sort();
    std::vector<char> ids;
    for (const SearchMatch& m : list)
        ids.push_back(m.id_a);
    EXPECT_EQ(ids, (std::vector<char>{0, 'a', 'c'}));
}
