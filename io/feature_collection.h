#ifndef ORRELIN_IO_FEATURE_COLLECTION_H
#define ORRELIN_IO_FEATURE_COLLECTION_H

// The features of an NCBI Seq-entry that an import turns into annotations,
// sorted by their data choice (gene, coding region, protein, RNA, ...).

#include <vector>

struct valnode;
struct seqfeat;

class FeatureLists {
public:
    FeatureLists();

    // The features of one data choice, in the order they were collected;
    // empty for a choice the toolkit does not define.
    const std::vector<seqfeat*>& operator[](unsigned choice) const;

    // Without a target every feature of the entry is taken. With a target
    // (a Seq-id, or the list of a Bioseq's Seq-ids, the first of which
    // finds the Bioseq), the features of the Bioseq that carries it and
    // those located on it elsewhere in the entry, and every protein
    // feature, so that the coding regions find their proteins' names.
    void collect(valnode* entry, valnode* target);

    void add(seqfeat* feature);

private:
    std::vector<std::vector<seqfeat*>> lists;
};

#endif
