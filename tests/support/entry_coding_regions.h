#ifndef ORRELIN_TESTS_ENTRY_CODING_REGIONS_H
#define ORRELIN_TESTS_ENTRY_CODING_REGIONS_H

// The coding regions of an NCBI Seq-entry as the toolkit holds them, beside
// the annotations the program made of them, for the tests that compare the
// two.

#include <iosfwd>
#include <string>
#include <vector>

#include "model/annotation.h"

struct EntryCodingRegion {
    const GeneAnnotation* annotation;   // the record's annotation of its product
    int32_t partial_ends;               // PartialEnd bits, as the toolkit finds them in its location
    std::string protein;                // the residues of its product, a stop '-'
};

// The coding regions of the Seq-entry that starts at the offset of the
// ASN.1 file (text or binary) that lie on the record's sequence and whose
// protein the entry holds, each with the record's annotation of it;
// those the record has no annotation for are left out.
std::vector<EntryCodingRegion> coding_regions_of(const GenomeRecord& record, const std::string& path,
                                                 std::streamoff offset);

#endif
