/*
 * Tests AnnotationLookup, an index over annotations whose find_equal and find_seqid return a
 * pointer to the first matching annotation in list order, or null. Indexed copies the annotations
 * into a std::list and adds each to the index. position maps a returned pointer back to its place
 * in the list. The identifier search is checked against a plain walk of the list with match_seqid.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "io/annotation_lookup.h"
#include "model/seq_id.h"

namespace {

GeneAnnotation annotation(int32_t strand, uint32_t start, uint32_t stop, const std::string& ids = "")
{
    GeneAnnotation a;
    a.strand = strand;
    a.gene_start = start;
    a.gene_stop = stop;
    // An empty text leaves ids unset, which find_equal handles differently from a set chain.
    if (!ids.empty())
        a.ids = SeqIdChain::parse(ids);
    return a;
}

// The annotations in list order, all in the index.
struct Indexed {
    // std::list elements never move, so the addresses handed to index.add stay valid as long as
    // Indexed lives.
    explicit Indexed(const std::vector<GeneAnnotation>& given) : list(given.begin(), given.end())
    {
        for (GeneAnnotation& a : list)
            index.add(a);
    }
    int position(const GeneAnnotation* found) const
    {
        int i = 0;
        for (const GeneAnnotation& a : list) {
            if (&a == found)
                return i;
            ++i;
        }
        // Gives -1 for null or for a pointer outside the list, so a miss shows up in the
        // comparisons.
        return -1;
    }
    std::list<GeneAnnotation> list;
    AnnotationLookup index;
};

// Identifiers that differ in version, letter case or kind, each of which some other entry in the
// list must not be taken for.
const char* const IDS[] = {
    "gi|2001",          "gi|2002",       "gb|AB000001.1|", "gb|AB000001.2|",  "gb|AB000001|",
    "emb|AB000001.1|",  "gb|ab000001.1|", "ref|NP_000001.1|", "ref|NP_000002.1|", "lcl|prot1",
    "lcl|PROT1",        "lcl|123",       "gnl|db|tag1",    "gnl|DB|tag1",     "gnl|db|7",
    "gb||LOCUSNAME",    "sp|P12345|NAME_ECOLI",            "pdb|1ABC|A",
};

} // namespace

TEST(AnnotationLookup, EqualityFindsTheFirstOfTheSameRangeAndStrand)
{
    const Indexed indexed({
        annotation(0, 10, 20, "gi|1"),
        annotation(0, 10, 20),
        annotation(1, 30, 40),
        annotation(0, 30, 40),
    });
    // Both entries at 0, 10..20 match whether or not they carry ids, and the first one wins; the
    // strand-1 entry at 30..40 is passed over, giving 3.
    EXPECT_EQ(0, indexed.position(indexed.index.find_equal(annotation(0, 10, 20))));
    EXPECT_EQ(3, indexed.position(indexed.index.find_equal(annotation(0, 30, 40))));
    EXPECT_EQ(nullptr, indexed.index.find_equal(annotation(0, 10, 21)));
}

TEST(AnnotationLookup, EqualityWithIdentifiersComparesThemOrTheRange)
{
    const Indexed indexed({
        annotation(0, 10, 20, "gi|1"),
        annotation(0, 50, 60, "gi|2"),
        annotation(1, 70, 80),
        annotation(0, 90, 99, "gi|2"),
    });
    // against an annotation with identifiers only they count
    EXPECT_EQ(1, indexed.position(indexed.index.find_equal(annotation(1, 0, 5, "gi|2"))));
    EXPECT_EQ(nullptr, indexed.index.find_equal(annotation(0, 10, 20, "gi|3")));
    // against one without, the range
    EXPECT_EQ(2, indexed.position(indexed.index.find_equal(annotation(1, 70, 80, "gi|3"))));
}

TEST(AnnotationLookup, SeqIdSearchAgreesWithWalkingTheList)
{
    std::vector<GeneAnnotation> given;
    for (const char* ids : IDS)
        given.push_back(annotation(0, 0, 0, ids));
    const Indexed indexed(given);
    for (const char* probe_text : IDS) {
        const SeqIdChain probe = SeqIdChain::parse(probe_text);
        ASSERT_TRUE(probe) << probe_text;
        int expected = -1, i = 0;
        for (const GeneAnnotation& a : indexed.list) {
            // The reference answer is the first annotation whose match_seqid accepts the probe.
            if (a.match_seqid(probe.get())) {
                expected = i;
                break;
            }
            ++i;
        }
        EXPECT_EQ(expected, indexed.position(indexed.index.find_seqid(probe.get()))) << probe_text;
        // Each probe is one of the listed identifiers, so it must find at least its own
        // annotation.
        EXPECT_NE(-1, expected) << probe_text;
    }
}

TEST(AnnotationLookup, SeqIdSearchFindsNothingForUnknownIds)
{
    const Indexed indexed({annotation(0, 0, 0, "gi|1"), annotation(0, 0, 0)});
    const SeqIdChain probe = SeqIdChain::parse("gi|2");
    EXPECT_EQ(nullptr, indexed.index.find_seqid(probe.get()));
    // A null probe gives null rather than a match.
    EXPECT_EQ(nullptr, indexed.index.find_seqid(nullptr));
}
