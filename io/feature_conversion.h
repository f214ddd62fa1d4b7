#ifndef ORRELIN_IO_FEATURE_CONVERSION_H
#define ORRELIN_IO_FEATURE_CONVERSION_H

// One NCBI feature (Seq-feat) as an annotation.

#include "model/annotation.h"

struct seqfeat;
struct valnode;

// Gives the annotation the feature's range, pieces, strand, the walk of its
// pieces and its partial ends, protein identifiers, note, type and names,
// and a coding region's codon start and code breaks. The pieces are
// appended to those it has. A location that also has pieces on sequences
// other than those local_ids names keeps only the local ones (null: every
// piece is local). A feature of a kind the program does not show leaves the
// type as it was (INTERGENIC for a new annotation); a protein feature
// throws.
GeneAnnotation& assign_feature(GeneAnnotation& annotation, seqfeat* const& feature,
                               const valnode* local_ids = nullptr);

#endif
