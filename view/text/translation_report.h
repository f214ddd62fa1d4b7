#ifndef ORRELIN_VIEW_TEXT_TRANSLATION_REPORT_H
#define ORRELIN_VIEW_TEXT_TRANSLATION_REPORT_H

// The protein a stretch of a row codes for: in the frame of each CDS, gene
// and pseudo-gene that holds both of its ends, or in all six frames when
// none does.

#include <string>

#include "view/genome/genome.h"
#include "view/text/base_range.h"

// The stretch between two bases, the shorter way round.
std::string translation_report(const Genome& row, const unsigned& first, const unsigned& second);

// The stretch as given, however long.
std::string translation_of(const Genome& row, const BaseRange& range);

#endif
