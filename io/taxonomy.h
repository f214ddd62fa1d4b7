#ifndef ORRELIN_IO_TAXONOMY_H
#define ORRELIN_IO_TAXONOMY_H

// The molecule, organism and lineage words of a record, from the BioSource
// of an NCBI Seq-entry.

#include "model/annotation.h"

struct valnode;

// descriptor: a Seq-descr node holding a BioSource, or null (nothing is set).
void taxaInfo(GenomeRecord& record, valnode* descriptor);

// The genetic code that the BioSource's organism names for the molecule (its
// mitochondrial code for a mitochondrion), 0 when it names none the toolkit's
// tables hold.
int source_genetic_code(valnode* descriptor);

#endif
