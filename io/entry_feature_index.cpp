/*
 * Builds, in one walk of the entry, a list of its features whose positions serve as ranks, plus
 * two key indexes: one from Seq-id keys to runs of features held by one Bioseq, and one from keys
 * to features located on that Seq-id. features_of looks each of a target's keys up in both,
 * confirms every hit with SeqIdIn, adds the protein features located on the products it found, and
 * returns the ranks sorted, so its output follows the entry's order.
 */
#include "io/entry_feature_index.h"

#include <algorithm>
#include <set>

#include <ncbi.h>
#include <objfeat.h>
#include <objsset.h>
#include <sequtil.h>

#include "io/seq_id_keys.h"

namespace {

SeqIdPtr location_id(SeqFeatPtr sfp)
{
    // A feature without a location has no Seq-id and is filed under no key.
    return sfp->location ? SeqLocId(sfp->location) : nullptr;
}

void add_keys(std::set<std::string>& keys, SeqLocPtr location)
{
    // Nothing is added for a null location or one whose SeqLocId is null.
    const SeqIdPtr id = location ? SeqLocId(location) : nullptr;
    if (id) {
        const std::vector<std::string> more = seq_id_keys(id);
        keys.insert(more.begin(), more.end());
    }
}

const std::vector<unsigned>& filed_under(const std::unordered_map<std::string, std::vector<unsigned>>& index,
                                         const std::string& key)
{
    // A missing key yields this shared empty list, so a lookup never writes into the const index.
    static const std::vector<unsigned> none;
    const auto found = index.find(key);
    return found == index.end() ? none : found->second;
}

void sort_unique(std::vector<unsigned>& ranks)
{
    // Sorting puts ranks back in the entry's order; unique then drops a feature reached through
    // several keys, or through both its holder and its location.
    std::sort(ranks.begin(), ranks.end());
    ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
}

} // namespace

EntryFeatureIndex::EntryFeatureIndex(valnode* entry)
{
    each_feature(entry, [this](valnode* holder, seqfeat* feature) { file(holder, feature); });
}

void EntryFeatureIndex::file(valnode* holder, seqfeat* feature)
{
    // A feature's rank is its position in features, so ranks compare in the entry's order.
    const unsigned rank = unsigned(features.size());
    features.push_back(feature);
    if (IS_Bioseq(holder)) {
        const BioseqPtr bsp = static_cast<BioseqPtr>(holder->data.ptrvalue);
        // A holder's features arrive in a row, so a new Holder starts only when the Bioseq
        // changes; its ids are filed then, under every key of each, pointing at the new Holder's
        // index.
        if (holders.empty() || holders.back().held_by != bsp) {
            for (SeqIdPtr id = bsp->id; id; id = id->next)
                for (const std::string& key : seq_id_keys(id))
                    holders_by_key[key].push_back(unsigned(holders.size()));
            holders.push_back(Holder{bsp, rank, rank});
        }
        // end is one past the last rank: a Holder with first 4 and end 7 holds ranks 4, 5 and 6.
        // Features held by a set join no Holder.
        ++holders.back().end;
    }
    if (const SeqIdPtr id = location_id(feature))
        for (const std::string& key : seq_id_keys(id))
            located_by_key[key].push_back(rank);
}

FeatureLists EntryFeatureIndex::features_of(valnode* target, const FeatureLists& far_features) const
{
    std::vector<unsigned> ranks;
    for (SeqIdPtr id = target; id; id = id->next) {
        for (const std::string& key : seq_id_keys(id)) {
            // Several records may share a key, so each hit is checked against the target's ids
            // before its range is taken.
            for (unsigned h : filed_under(holders_by_key, key))
                if (SeqIdIn(target, holders[h].held_by->id))
                    for (unsigned rank = holders[h].first; rank < holders[h].end; ++rank)
                        ranks.push_back(rank);
            for (unsigned rank : filed_under(located_by_key, key))
                if (SeqIdIn(location_id(features[rank]), target))
                    ranks.push_back(rank);
        }
    }
    sort_unique(ranks);
    add_proteins_named(ranks, far_features);
    FeatureLists lists;
    for (unsigned rank : ranks)
        lists.add(features[rank]);
    return lists;
}

void EntryFeatureIndex::add_proteins_named(std::vector<unsigned>& ranks, const FeatureLists& far_features) const
{
    std::set<std::string> products;
    for (unsigned rank : ranks)
        add_keys(products, features[rank]->product);
    // Products of the far features count too, so the proteins they name are found in this entry.
    for (unsigned choice = 0; choice < SEQFEAT_MAX; ++choice)
        for (SeqFeatPtr sfp : far_features[choice])
            add_keys(products, sfp->product);
    for (const std::string& key : products)
        for (unsigned rank : filed_under(located_by_key, key))
            if (features[rank]->data.choice == SEQFEAT_PROT)
                ranks.push_back(rank);
    sort_unique(ranks);
}
