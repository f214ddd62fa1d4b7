#ifndef ORRELIN_IO_FASTA_WRITER_H
#define ORRELIN_IO_FASTA_WRITER_H

// FASTA output of one record: its whole sequence, or one entry for each
// annotation of the chosen types with the annotation's bases or protein.
// Entries carry 70 characters a line and end with an empty line.

#include <iosfwd>
#include <list>

#include "model/annotation.h"

std::ostream& write_fasta(const GenomeRecord& record, std::ostream& out);

// Both throw "Export annotation out of bounds!" for a chosen value that is
// no annotation type, before anything is written.
void write_annotation_fasta(const GenomeRecord& record, std::ostream& out, const std::list<int>& types);

// A CDS or gene loses its final stop codon. An annotation shorter than one
// codon has no protein and gets no entry.
void write_protein_fasta(const GenomeRecord& record, std::ostream& out, const std::list<int>& types);

#endif
