#ifndef ORRELIN_IO_FEATURE_CONVERSION_H
#define ORRELIN_IO_FEATURE_CONVERSION_H

// One NCBI feature (Seq-feat) as an annotation.

#include "model/annotation.h"

struct seqfeat;

// Gives the annotation the feature's range, pieces, strand, protein
// identifiers, note, type and names. The pieces are appended to those it
// has. A feature of a kind the program does not show leaves the type as it
// was (INTERGENIC for a new annotation); a protein feature throws.
GeneAnnotation& assign_feature(GeneAnnotation& annotation, seqfeat* const& feature);

#endif
