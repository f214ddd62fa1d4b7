#ifndef ORRELIN_IO_CODON_EXCEPTION_TEXT_H
#define ORRELIN_IO_CODON_EXCEPTION_TEXT_H

// The value of a CDS's /transl_except qualifier, "(pos:213..215,aa:Sec)":
// the codon's bases (one base, a range, either inside complement()) and the
// amino acid they code for there.

#include <optional>
#include <string>

#include "model/annotation.h"

// The exception of a value, 1-based bases read 0-based; nothing for a value
// of another form, which the reader leaves out.
std::optional<CodonException> read_codon_exception(const std::string& value);

// The value that read_codon_exception reads back.
std::string codon_exception_text(const CodonException& exception);

#endif
