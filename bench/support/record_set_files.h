#ifndef ORRELIN_BENCH_RECORD_SET_FILES_H
#define ORRELIN_BENCH_RECORD_SET_FILES_H

// Sets of NCBI records for the benchmarks, in the shape NCBI sends a PopSet,
// a genbank set or a WGS project in: one Seq-entry, a pop-set whose members
// are nuc-prot sets.
// The members are the 13 of the corpus hepatitis B set (or, without the
// corpus, 13 of the same shape written here), repeated with identifiers of
// their own for each round, so that every record is a genome apart.

#include <string>

struct RecordSetFiles {
    std::string text_asn;       // the set as one text Seq-entry
    std::string binary_asn;     // the same in binary form
    std::string catenated_asn;  // each member a text Seq-entry of its own, one after the other
    std::string genbank;        // every record as the ASN.1 reader gives it, written as GenBank
};

// The files of a set of the given number of records, made on the first call
// for that number and removed at exit.
const RecordSetFiles& record_set_files(unsigned records);

#endif
