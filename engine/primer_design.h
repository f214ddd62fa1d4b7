#ifndef ORRELIN_ENGINE_PRIMER_DESIGN_H
#define ORRELIN_ENGINE_PRIMER_DESIGN_H

// PCR primers proposed along a genome record. Every window of the primer
// length on the top strand, and its reverse complement, is a candidate; on
// each strand the best-scoring candidates (Tm minus self-dimer Tm) that do
// not overlap one another become PCR_PRIMER annotations at the end of the
// record's list, unsorted, for the caller's layout to place.

#include <cstdint>

#include "model/annotation.h"

struct PrimerDesignParams {
    int32_t rule_mask;      // PCRPrimerRule bits a candidate must pass
    uint32_t primer_len;    // bases
    int32_t run_limit;      // bases, for NO_POLY_RUNS
    float na_conc;          // mol/l
    float strand_conc;      // mol/l
    float gc_min;           // fractions, for GC_CONTENT
    float gc_max;
    float min_tm;           // C; a candidate's Tm must lie strictly above it
    float max_dimer_tm;     // C; its self-dimer Tm strictly below it
};

// Reads only rec.seq and appends to rec.annotations. A G+C range that the
// primer rules refuse is thrown before anything changes; a failure later
// keeps the primers committed so far.
void design_primers(GenomeRecord& rec, const int32_t& rule_mask, const uint32_t& primer_len,
                    const int32_t& run_limit, const float& na_conc, const float& strand_conc,
                    const float& gc_min, const float& gc_max, const float& min_tm,
                    const float& max_dimer_tm);

// Clears every selection flag, then removes every PCR_PRIMER annotation; the
// others keep their order.
void delete_primer_annotations(GenomeRecord& rec);

#endif
