#ifndef ORRELIN_MODEL_TRANSLATION_H
#define ORRELIN_MODEL_TRANSLATION_H

// Translation of nucleotides into one-letter amino acids with the standard
// genetic code. Stops read '-', and a codon with any base other than A, C, G
// or T reads '?', even where the other two bases alone would decide it.

#include <cstdint>
#include <optional>
#include <string>

#include "model/sequence.h"

// The amino acid of three consecutive codes, first base first.
char codon_to_amino_acid(const BaseCode* codon);

// The protein read in the frame that begins at start, for files: nothing
// when not one whole codon lies there, so that no message text can end up
// where a protein belongs. A non-zero drop_final_stop leaves out a stop in
// the last codon; stops inside are always kept.
std::optional<std::string> translate_protein(const DNA3Seq& seq, uint32_t start, int drop_final_stop);

// The same for the reports on screen, which show a short sequence as the
// text "Not enought bases to translate into an amino acid!".
std::string translate_dna(const DNA3Seq& seq, uint32_t start, int drop_final_stop);

#endif
