#ifndef ORRELIN_IO_SEQ_ENTRY_IMPORT_H
#define ORRELIN_IO_SEQ_ENTRY_IMPORT_H

// A record from an NCBI Seq-entry held by the toolkit: the DNA Bioseq's
// identifiers, topology and residues, the taxonomy of its BioSource, and
// its features as annotations, laid out with intergenic spaces.

#include "io/entry_records.h"
#include "model/annotation.h"

struct valnode;
class EntryFeatureIndex;

// Without a target the first Bioseq of the entry is taken, with a target
// (the GI of a download) the Bioseq that carries it; with either, the
// features it holds and those located on it anywhere in the entry. The
// entry stays the caller's. Returns 1.
int loadASN(GenomeRecord& record, valnode* entry, valnode* target);

// One of the records of an entry (entry_records), as if its own entry were
// read alone; the sets that enclose it add the features they hold on its
// Bioseq, and their BioSource, the nearest first, when it has none of its
// own. The features are those of the whole entry, filed once for all its
// records. Returns 1.
int loadASN(GenomeRecord& record, const EntryRecord& held, const EntryFeatureIndex& features);

#endif
