#ifndef ORRELIN_ENGINE_PCR_PRIMER_H
#define ORRELIN_ENGINE_PCR_PRIMER_H

// Sequence rules for a candidate PCR primer. Primer design slides the
// candidate through primer_buffer base by base and keeps it only when the
// check returns PCR_VALID. The melting-temperature tests are NucCruc's.
//
// The NCBI toolkit's object headers declare a typedef of this class's name,
// so no file that uses PCRPrimer includes them.

#include <cstdint>
#include <string>

#include "engine/code_ring.h"

// Base codes of the checker; they differ from BaseCode and NucCode.
typedef unsigned char PrimerCode;
enum { PRIMER_A = 0, PRIMER_T = 1, PRIMER_G = 2, PRIMER_C = 3 };

typedef CodeRing<64> PrimerRing;

enum PCRPrimerRule {
    POLY_3_GC = 1,      // a run of three or more G, or of C, at the 3' end
    MULTI_5_GC = 2,     // too many G and C among the first five bases
    NO_POLY_RUNS = 4,   // a purine or pyrimidine run of run_limit or more
    NO_3_T = 8,         // a T at the 3' end
    GC_CONTENT = 16,    // a G+C fraction outside gc_min to gc_max
    NO_5_G = 32         // a G at the 5' end
};

enum { PCR_VALID = 0, BAD_BASE = -1 };

class PCRPrimer {
public:
    int rule_mask = 0;          // the rules to check
    float gc_min = 0;
    float gc_max = 1;
    uint32_t run_limit = 0;
    PrimerRing primer_buffer;   // 5' end at the head
    int report_all = 0;         // 0: the first failing rule; else every failing rule

    // Both bounds are fractions of 0 to 1 and are accepted inclusively.
    void set_gc_range(float min, float max);

    // PCR_VALID, or the failing rule bits.
    int operator()(const PrimerRing& primer) const;
    int operator()() const;
    // BAD_BASE at a letter other than A, C, G or T; at most 63 letters.
    int operator()(const std::string& primer) const;

    std::string sequence() const;
};

// The names of a result's rules, joined by ", ".
std::string PCRPrimerErrorString(int result);

#endif
