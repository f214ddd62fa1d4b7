#ifndef ORRELIN_TESTS_RECORD_TEXT_H
#define ORRELIN_TESTS_RECORD_TEXT_H

// Everything a record holds, as text, so that two records compare in one
// assertion that shows where they differ.

#include <string>
#include <vector>

#include "model/annotation.h"

// Type, strand, range, pieces, identifiers and the non-empty info strings.
std::string annotation_text(const GeneAnnotation& a);

// The text of each annotation but the intergenic spaces, in order.
std::vector<std::string> shown_annotations(const GenomeRecord& record);

// Identifiers, length, topology, composition, taxonomy, bases and one line
// for each annotation.
std::string record_text(const GenomeRecord& record);

// The identifiers of a chain in short FASTA form, separated by blanks.
std::string ids_text(const SeqIdChain& ids);

#endif
