#ifndef ORRELIN_IO_RESIDUE_STREAM_H
#define ORRELIN_IO_RESIDUE_STREAM_H

// Residues of an NCBI Bioseq, streamed by the toolkit into a packed sequence.

#include <cstdint>
#include <memory>

#include "flat_entry.h"
#include "io/ncbi_owners.h"
#include "model/sequence.h"

struct bioseq;

// The whole Bioseq, plus strand, as IUPAC letters.
class ResidueStream {
public:
    explicit ResidueStream(bioseq* bsp);
    ~ResidueStream();
    ResidueStream(const ResidueStream&) = delete;
    ResidueStream& operator=(const ResidueStream&) = delete;

    // False when the toolkit could not open the stream, or when the Bioseq
    // is built of pieces that lead back to itself.
    bool is_open() const { return port != nullptr; }

    // Stores the residues into seq from position on: a gap marker stores a
    // gap, the other markers N, and each letter its base, which is counted.
    // Residues past the end of seq are not stored.
    void store(DNA3Seq& seq, uint32_t position, Composition& counts);

private:
    // Declared before the port: the port goes first.
    class DetachedGaps;
    std::unique_ptr<DetachedGaps> gaps;
    SeqPortOwner port;
};

#endif
