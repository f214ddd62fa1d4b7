#ifndef ORRELIN_MODEL_ANNOTATION_SEQUENCE_H
#define ORRELIN_MODEL_ANNOTATION_SEQUENCE_H

// The nucleotide sequence of an annotation, or of a base range inside one,
// as the writers and the translation report show it.

#include <cstdint>
#include <optional>

#include "model/annotation.h"
#include "model/sequence.h"

// The bases from start to stop (inclusive; a stop below the start runs
// through the origin), keeping only those inside the annotation's segments
// when it has any, and reverse-complemented when it lies on the complement
// strand. A range whose stop is just before its start takes the whole
// circle. Positions are read modulo the sequence's length.
DNA3Seq annotation_sequence(const GeneAnnotation& annotation, const DNA3Seq& seq, uint32_t start,
                            uint32_t stop);

// The annotation's own bases, read from its 5' end: each piece of its walk
// in turn, read on the piece's strand (a piece whose last base lies before
// its first runs through the origin). Positions are read modulo the
// sequence's length. Throws when the pieces hold more than 2^31 - 1 bases.
DNA3Seq annotation_bases(const GeneAnnotation& annotation, const DNA3Seq& seq);

// How far into the annotation's bases (annotation_bases) the base lies,
// read on the strand given; nothing when no piece of its walk holds it on
// that strand.
std::optional<uint64_t> walk_offset(const GeneAnnotation& annotation, uint32_t base, int32_t strand,
                                    uint32_t length);

#endif
