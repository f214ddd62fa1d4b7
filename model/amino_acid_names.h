#ifndef ORRELIN_MODEL_AMINO_ACID_NAMES_H
#define ORRELIN_MODEL_AMINO_ACID_NAMES_H

// The names flat files give amino acids (three letters, TERM for a stop,
// OTHER for one without a name of its own) beside the one-letter codes of
// the translations.

#include <string>

// The one-letter code of a name, letter case aside; a stop is '-', as in
// the translations; a name the files do not use is 'X'.
char amino_acid_letter(const std::string& name);

// The name of a one-letter code ('-' or '*' a stop); OTHER for a code that
// has none.
std::string amino_acid_name(char letter);

#endif
