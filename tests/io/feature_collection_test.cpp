#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ncbi.h>
#include <objfeat.h>
// The toolkit's Message macro would rename gtest's.
#undef Message

#include "io/feature_collection.h"
#include "tests/support/ncbi_fixtures.h"
#include "model/seq_id.h"

namespace {

// How many features of each kind the shown choices (gene 1, coding region
// 3, protein 4, RNA 5, import 8) hold.
std::vector<size_t> counts(const FeatureLists& lists)
{
    return {lists[SEQFEAT_GENE].size(), lists[SEQFEAT_CDREGION].size(), lists[SEQFEAT_PROT].size(),
            lists[SEQFEAT_RNA].size(), lists[SEQFEAT_IMP].size()};
}

std::vector<size_t> collected(const std::string& target)
{
    const SeqEntryOwner entry = seq_entry_from_file(io_fixture("nuc_prot.asn"));
    const SeqIdChain id = SeqIdChain::parse(target);
    FeatureLists lists;
    lists.collect(entry.get(), target.empty() ? nullptr : id.get());
    return counts(lists);
}

} // namespace

TEST(FeatureCollection, WithoutTargetEveryFeatureIsTaken)
{
    EXPECT_EQ((std::vector<size_t>{3, 3, 2, 2, 2}), collected(""));
}

TEST(FeatureCollection, TargetTakesItsOwnFeaturesAndEveryProtein)
{
    EXPECT_EQ((std::vector<size_t>{3, 3, 2, 2, 2}), collected("gi|1001"));
    // the proteins' own Bioseq carries only the protein feature
    EXPECT_EQ((std::vector<size_t>{0, 0, 2, 0, 0}), collected("gi|2001"));
    EXPECT_EQ((std::vector<size_t>{0, 0, 2, 0, 0}), collected("gi|9999"));
}

TEST(FeatureCollection, EveryDataChoiceOfTheToolkitHasAList)
{
    SeqFeatOwner variation(SeqFeatNew());
    variation->data.choice = SEQFEAT_VARIATIONREF;
    SeqFeatOwner unknown(SeqFeatNew());
    unknown->data.choice = 200;
    FeatureLists lists;
    lists.add(variation.get());
    lists.add(unknown.get());
    EXPECT_EQ(1u, lists[SEQFEAT_VARIATIONREF].size());
    EXPECT_TRUE(lists[200].empty());
}
