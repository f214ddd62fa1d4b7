#ifndef ORRELIN_ENGINE_PRIMER_REPORT_H
#define ORRELIN_ENGINE_PRIMER_REPORT_H

// The block that introduces one pair of oligos in the PCR and padlock-probe
// search reports: G+C content, the dimer Tm of the pair and the hairpin Tm
// of each oligo.

#include <cstdint>
#include <string>

#include "model/sequence.h"

// The longest oligo the searches take; the report's engine allows duplexes
// of that length with a gap at each end.
const uint32_t MAX_REPORT_OLIGO = 100;

// With show_sequences nonzero the block also lists both oligos.
std::string write_primer_info(const DNA3Seq& primer_1, const DNA3Seq& primer_2,
                              const float& na_conc, const float& strand_conc,
                              const int32_t& show_sequences);

#endif
