#ifndef ORRELIN_MODEL_CODING_PROTEIN_H
#define ORRELIN_MODEL_CODING_PROTEIN_H

// The protein of a coding annotation as its file describes it.

#include <optional>
#include <string>

#include "model/annotation.h"
#include "model/sequence.h"

// Whether the annotation's type codes for a protein: a CDS, a gene or a
// pseudo gene.
bool codes_protein(const GeneAnnotation& annotation);

// The annotation's bases (annotation_bases) read in its genetic code from
// its codon start; the first codon reads M where it is a start codon of
// that code and the 5' end is complete; each codon exception gives its own
// amino acid; a non-zero drop_final_stop leaves out a stop in the last
// codon. Nothing when not one whole codon lies there, or when the
// annotation lacks pieces its file put on other records: a protein made
// from the rest would be made up.
std::optional<std::string> coding_protein(const GeneAnnotation& annotation, const DNA3Seq& seq,
                                          int drop_final_stop);

#endif
