#ifndef ORRELIN_MODEL_TRANSLATION_H
#define ORRELIN_MODEL_TRANSLATION_H

// Translation of nucleotides into one-letter amino acids with a genetic code
// of the NCBI toolkit's tables (the standard code unless another is named).
// Stops read '-', and a codon with any base other than A, C, G or T reads
// 'X', even where the other two bases alone would decide it.

#include <cstdint>
#include <optional>
#include <string>

#include "model/sequence.h"

// The number of the standard code, which translates annotations that name
// no code of their own (a genetic code of 0).
const int STANDARD_GENETIC_CODE = 1;

// Whether the toolkit's tables hold a genetic code of this number.
bool known_genetic_code(int genetic_code);

// The amino acid of three consecutive codes, first base first. A code the
// tables do not hold translates as the standard one.
char codon_to_amino_acid(const BaseCode* codon, int genetic_code = STANDARD_GENETIC_CODE);

// Whether the codon starts a protein in the genetic code (ATG, and in many
// codes GTG, TTG and others), as the toolkit's tables list the starts.
bool is_start_codon(const BaseCode* codon, int genetic_code = STANDARD_GENETIC_CODE);

// The protein read in the frame that begins at start, for files: nothing
// when not one whole codon lies there, so that no message text can end up
// where a protein belongs. A non-zero drop_final_stop leaves out a stop in
// the last codon; stops inside are always kept.
std::optional<std::string> translate_protein(const DNA3Seq& seq, uint32_t start, int drop_final_stop,
                                             int genetic_code = STANDARD_GENETIC_CODE);

// The same for the reports on screen, which show a short sequence as the
// text "Not enought bases to translate into an amino acid!".
std::string translate_dna(const DNA3Seq& seq, uint32_t start, int drop_final_stop,
                          int genetic_code = STANDARD_GENETIC_CODE);

// A protein as those reports show it: nothing as that text.
std::string shown_protein(const std::optional<std::string>& protein);

#endif
