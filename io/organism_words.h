#ifndef ORRELIN_IO_ORGANISM_WORDS_H
#define ORRELIN_IO_ORGANISM_WORDS_H

// The organism as the writers put it into titles and headers.

#include <string>

#include "model/annotation.h"

// The organism name and a blank; without one, each of genus, species and
// subspecies that is known, each followed by a blank.
std::string organism_words(const GenomeRecord& record);

#endif
