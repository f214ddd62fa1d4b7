#ifndef ORRELIN_TESTS_VIEW_SEARCH_ROWS_H
#define ORRELIN_TESTS_VIEW_SEARCH_ROWS_H

// Rows the search tests find things on: random bases with oligo sites
// planted at known places, and a name and identifier for the report
// headers.

#include <cstdint>
#include <string>

#include "model/sequence.h"
#include "view/genome/genome_page.h"

// The 16S pair 27F (its M as C) and 1492R.
extern const char* const PRIMER_27F;
extern const char* const PRIMER_1492R;

// Random A, C, G and T from a fixed seed.
std::string plain_bases(uint32_t length, unsigned seed = 7);

// The text with the site written over it from the base on.
std::string plant(std::string bases, uint32_t at, const std::string& site);

std::string reverse_complement(const std::string& bases);

// Names the row's organism and gives its record the identifier.
void name_row(Genome& row, const std::string& organism, const std::string& id);

#endif
