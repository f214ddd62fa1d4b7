#ifndef ORRELIN_IO_FEATURE_ANNOTATIONS_H
#define ORRELIN_IO_FEATURE_ANNOTATIONS_H

// A record's annotations from the features of an NCBI Seq-entry.

#include "model/annotation.h"
#include "io/feature_collection.h"

// Coding regions, genes, RNAs and import features become annotations; a gene
// or RNA with the range of an annotation already made names or retypes it
// instead, and protein features name the coding regions of their proteins.
void add_feature_annotations(GenomeRecord& record, const FeatureLists& features);

#endif
