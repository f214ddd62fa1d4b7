#ifndef ORRELIN_VIEW_SEARCH_SEARCH_LIMITS_H
#define ORRELIN_VIEW_SEARCH_SEARCH_LIMITS_H

// What the page's oligo searches accept and hand to the engine.

#include <cstdint>

#include "engine/primer_report.h"

// Primers, probes and ligation arms, in bases; the longest is what the
// primer-pair report takes.
const uint32_t MIN_OLIGO_LENGTH = 10;
const uint32_t MAX_OLIGO_LENGTH = MAX_REPORT_OLIGO;

// Exact bases at a primer's 3' end or about the ligation site.
const uint32_t MAX_EXACT_BASES = 100;

// The share of matched pairs every site's best duplex needs; the windows
// do not offer it.
const float MIN_MATCHED_FRACTION = 0.5f;

#endif
