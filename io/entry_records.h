#ifndef ORRELIN_IO_ENTRY_RECORDS_H
#define ORRELIN_IO_ENTRY_RECORDS_H

// The records that an NCBI Seq-entry holds. A set whose members are records
// of their own (a pop-set, phy-set, eco-set or mut-set, a GenBank, WGS or
// small-genome set, ...) holds those of each member, sets of such sets
// included; any other entry is one record: a Bioseq, or a set that makes up
// a single record (nuc-prot, segset, conset, gen-prod-set, ...).

#include <vector>

struct valnode;

struct EntryRecord {
    valnode* entry;                  // the record's own Seq-entry
    std::vector<valnode*> enclosing; // the sets that hold it, the nearest first
};

// In file order. Members without a nucleotide sequence (proteins) are no
// genome and are left out; when that leaves none, the entry is taken whole
// as one record, so that its import says why it holds no genome. The
// records point into the entry, which stays the caller's.
std::vector<EntryRecord> entry_records(valnode* entry);

#endif
