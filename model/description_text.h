#ifndef ORRELIN_MODEL_DESCRIPTION_TEXT_H
#define ORRELIN_MODEL_DESCRIPTION_TEXT_H

// Plain-text descriptions of an annotation and of a record for the reports,
// and the helpers the annotation editor cleans and checks its fields with.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>

#include "model/annotation.h"

// The word that begins the description of an annotation of the type
// ("CDS: ", "GENE: ", ...); other for a type without a word of its own, MISC
// among them.
const char* annotation_type_word(int32_t type, const char* other);

// The annotation (second) on a sequence of the given length (first): type,
// name, identifiers and 0-based location on the first line, then its length,
// product, EC number, note and primer values. The caller ends the last line.
std::ostream& operator<<(std::ostream& out, const std::pair<unsigned, GeneAnnotation>& described);

// Organism, molecule and identifiers, then the count of each kind of gene.
std::ostream& operator<<(std::ostream& out, const GenomeRecord& record);

// Breaks the text at the first white space from the width-th character of
// each line on; words longer than the width stay whole.
std::string wrap_string(const std::string& text, const unsigned& width);

bool all_digits(const std::string& text);
std::string trim_whitespace(const std::string& text);

// Every run of carriage returns and line feeds becomes one blank.
std::string fold_line_breaks(const std::string& text);

#endif
