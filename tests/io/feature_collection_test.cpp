/*
 * Tests FeatureLists, which keeps one list of Seq-feats per data choice. collect walks a whole
 * Seq-entry, add files a single feature, append puts another set's lists after its own, and
 * indexing by a choice returns that choice's list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ncbi.h>
#include <objfeat.h>
// The toolkit's Message macro would rename gtest's.
#undef Message

#include "io/feature_collection.h"
#include "tests/support/ncbi_fixtures.h"

namespace {

// How many features of each kind the shown choices (gene 1, coding region
// 3, protein 4, RNA 5, import 8) hold.
std::vector<size_t> counts(const FeatureLists& lists)
{
    return {lists[SEQFEAT_GENE].size(), lists[SEQFEAT_CDREGION].size(), lists[SEQFEAT_PROT].size(),
            lists[SEQFEAT_RNA].size(), lists[SEQFEAT_IMP].size()};
}

} // namespace

TEST(FeatureCollection, EveryFeatureOfTheEntryIsTaken)
{
    const SeqEntryOwner entry = seq_entry_from_file(io_fixture("nuc_prot.asn"));
    FeatureLists lists;
    // The nucleotide-protein fixture yields features of all five kinds, counted in the order that
    // counts uses.
    lists.collect(entry.get());
    EXPECT_EQ((std::vector<size_t>{3, 3, 2, 2, 2}), counts(lists));
}

TEST(FeatureCollection, AppendedListsFollowTheirOwn)
{
    SeqFeatOwner first(SeqFeatNew()), second(SeqFeatNew());
    first->data.choice = second->data.choice = SEQFEAT_GENE;
    FeatureLists lists, more;
    lists.add(first.get());
    more.add(second.get());
    // Appending keeps order: the list's own feature comes first, then the appended one.
    lists.append(more);
    EXPECT_EQ((std::vector<seqfeat*>{first.get(), second.get()}), lists[SEQFEAT_GENE]);
}

TEST(FeatureCollection, EveryDataChoiceOfTheToolkitHasAList)
{
    SeqFeatOwner variation(SeqFeatNew());
    variation->data.choice = SEQFEAT_VARIATIONREF;
    SeqFeatOwner unknown(SeqFeatNew());
    unknown->data.choice = 200;
    FeatureLists lists;
    lists.add(variation.get());
    // Choice 200 is accepted by add but kept in no list, so indexing it gives an empty list, while
    // the variation feature is filed normally.
    lists.add(unknown.get());
    EXPECT_EQ(1u, lists[SEQFEAT_VARIATIONREF].size());
    EXPECT_TRUE(lists[200].empty());
}
