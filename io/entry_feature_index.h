#ifndef ORRELIN_IO_ENTRY_FEATURE_INDEX_H
#define ORRELIN_IO_ENTRY_FEATURE_INDEX_H

// The features of an NCBI Seq-entry filed, in one walk, under the Bioseq
// that holds them and the Seq-id they are located on, so that each record
// of a set of thousands finds its own without a walk of the whole set.

#include <string>
#include <unordered_map>
#include <vector>

#include "io/feature_collection.h"

struct bioseq;

class EntryFeatureIndex {
public:
    // The entry stays the caller's and must outlive the index.
    explicit EntryFeatureIndex(valnode* entry);

    // The features that belong to a Bioseq, in the entry's order: those of
    // the Bioseq that carries the target (a list of Seq-ids, the first of
    // which finds the Bioseq) and those located on the target anywhere in
    // the entry. With them come the protein features that may name a
    // product of these or of the far features (which the caller adds after
    // them): the ones located on a product's Seq-id.
    FeatureLists features_of(valnode* target, const FeatureLists& far_features) const;

private:
    // A Bioseq and the features its annotations hold, which are in a row.
    struct Holder {
        bioseq* held_by;
        unsigned first;
        unsigned end;
    };
    typedef std::unordered_map<std::string, std::vector<unsigned>> KeyedIndexes;

    void file(valnode* holder, seqfeat* feature);
    void add_proteins_named(std::vector<unsigned>& ranks, const FeatureLists& far_features) const;

    std::vector<seqfeat*> features;   // in the entry's order
    std::vector<Holder> holders;
    KeyedIndexes holders_by_key;      // of each Seq-id of the Bioseq
    KeyedIndexes located_by_key;      // features, by the Seq-id of their location
};

#endif
