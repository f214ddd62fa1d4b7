#ifndef ORRELIN_IO_FAR_COMPONENTS_H
#define ORRELIN_IO_FAR_COMPONENTS_H

// The records that the segmented and delta Bioseqs of an entry point to,
// fetched from NCBI by GI, so that the toolkit finds their residues and the
// import their features. Each fetched record's features are moved into the
// coordinates of the assembled sequence.

#include <cstdint>
#include <vector>

#include "io/ncbi_owners.h"

class FarComponents {
public:
    // Fetches the far pieces of every segmented and delta Bioseq of the
    // entry. Fetching is switched on for this when it is off, and off again
    // before the call returns.
    void fetch(valnode* entry);

    // In the order they were fetched; freed with this object.
    const std::vector<SeqEntryOwner>& entries() const { return fetched; }

private:
    std::vector<SeqEntryOwner> fetched;
};

// Moves a location by the offset; a location over several Seq-ids stays.
void shift_location(valnode* location, int32_t offset);

#endif
