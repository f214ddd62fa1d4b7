#ifndef ORRELIN_TESTS_GENBANK_READ_BACK_H
#define ORRELIN_TESTS_GENBANK_READ_BACK_H

// A record written as GenBank and read back by the GenBank reader, compared
// with what the writer promises to bring back. The unit tests and the fuzz
// targets check the same promise.

#include <string>

#include "model/annotation.h"

struct ReadBack {
    std::string written;   // the entry the writer wrote
    std::string fault;     // the first promise broken; empty when none is
};

// Writes the record with every annotation type and reads the entry back.
// What must come back: the topology, the GI and the accession (none when
// the record has no identifiers), the organism (up to white space), the sequence, and for every annotation its
// range (a stop past the end taken round the circle). Where the range is
// the annotation's alone, before and after, also its strand, its partial
// ends, its pieces and the order and strands it walks them in (but those of
// a gene), its colour, a coding region's genetic code, and, where a CDS
// feature is written, its codon start and codon exceptions, and
// the names, texts and a coding region's identifiers that its feature
// carries, up to white space (the qualifier values are word-wrapped) and,
// for identifiers, letter case.
ReadBack genbank_read_back(const GenomeRecord& original);

#endif
