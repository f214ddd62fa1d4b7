#ifndef ORRELIN_IO_SEQ_ENTRY_IMPORT_H
#define ORRELIN_IO_SEQ_ENTRY_IMPORT_H

// A record from an NCBI Seq-entry held by the toolkit: the DNA Bioseq's
// identifiers, topology and residues, the taxonomy of its BioSource, and
// its features as annotations, laid out with intergenic spaces.

#include "model/annotation.h"

struct valnode;

// Without a target the first Bioseq of the entry is taken and every feature
// of the entry; with a target (the GI of a download) the Bioseq that
// carries it and the features on it. The entry stays the caller's.
// Returns 1.
int loadASN(GenomeRecord& record, valnode* entry, valnode* target);

#endif
