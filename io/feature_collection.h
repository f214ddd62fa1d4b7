#ifndef ORRELIN_IO_FEATURE_COLLECTION_H
#define ORRELIN_IO_FEATURE_COLLECTION_H

// The features of an NCBI Seq-entry that an import turns into annotations,
// sorted by their data choice (gene, coding region, protein, RNA, ...).

#include <functional>
#include <vector>

struct valnode;
struct seqfeat;

class FeatureLists {
public:
    FeatureLists();

    // The features of one data choice, in the order they were added;
    // empty for a choice the toolkit does not define.
    const std::vector<seqfeat*>& operator[](unsigned choice) const;

    // Every feature of the entry, in the entry's order.
    void collect(valnode* entry);

    // The features of the other lists, after those already here.
    void append(const FeatureLists& other);

    void add(seqfeat* feature);

private:
    std::vector<std::vector<seqfeat*>> lists;
};

// Calls visit with each feature of the entry's feature tables, in the
// entry's order, and the Seq-entry (a Bioseq or a set) whose annotations
// hold it. What visit throws is thrown once the walk has stopped.
void each_feature(valnode* entry, const std::function<void(valnode* holder, seqfeat* feature)>& visit);

#endif
