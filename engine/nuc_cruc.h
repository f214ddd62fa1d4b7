#ifndef ORRELIN_ENGINE_NUC_CRUC_H
#define ORRELIN_ENGINE_NUC_CRUC_H

// Duplex melting temperatures by the nearest-neighbour model. An engine holds
// the solution conditions of a calculation and three buffers its caller
// fills: a list of pairs, and two rings that the genome searches slide along
// a genome, the oligo on the reference ring (5' to 3') and the genome bases
// facing it on the target ring (3' to 5').
//
// Every temperature is in degrees Celsius, and NO_DUPLEX_TM when no stable
// duplex forms. Sums run in single precision in a fixed order, logarithms in
// double precision, so a result on a threshold decides the same way in every
// build.

#include <cmath>
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <string>
#include <utility>

#include "engine/code_ring.h"
#include "engine/nn_tables.h"

// Base codes of the engine and its buffers; they differ from BaseCode above
// T. Buffers hold codes 0 to 4 only.
typedef unsigned char NucCode;
enum { NUC_A = 0, NUC_C = 1, NUC_G = 2, NUC_T = 3, NUC_GAP = 4, NUC_ILLEGAL = 5 };

typedef std::pair<NucCode, NucCode> NucPair;   // top strand code, bottom strand code
typedef std::deque<NucPair> DuplexBuffer;
typedef CodeRing<128> RingBuffer;
typedef std::pair<int, int> DuplexRange;

const float NO_DUPLEX_TM = -273.15f;

class NucCruc {
public:
    float na_conc = 0.2f;        // [Na+], mol/l
    float strand_conc = 1e-7f;   // total strand concentration, mol/l
    float tm_identity = -1.0f;   // least fraction of matched pairs; <= 0: no test
    uint32_t min_duplex_len = 2;
    uint32_t max_duplex_len = 75;
    DuplexBuffer duplex_buffer;
    RingBuffer reference_buffer;
    RingBuffer target_buffer;

    explicit NucCruc(NNParamSet set);

    // The core: Tm of the most stable stretch of a list of pairs, the first
    // pair at the top strand's 5' end. A range, when given, gets its second
    // element set to its first plus the stretch's length minus one.
    float Tm_duplex(const DuplexBuffer& pairs, DuplexRange* range = nullptr,
                    float start_dH = 0, float init_switch = 0) const;

    // Tm of duplex_buffer, whose length must lie within the length limits.
    float Tm() const;
    // Tm of a strand of A, C, G and T with its perfect complement.
    float Tm(const std::string& seq, DuplexRange* range = nullptr, float start_dH = 0,
             float init_switch = 0) const;
    // Tm of two strands aligned letter by letter, the bottom one read 3' to
    // 5'; with complement set, the bottom letters are complemented first.
    float Tm(const std::string& top, const std::string& bottom, int complement,
             DuplexRange* range = nullptr, float start_dH = 0, float init_switch = 0) const;
    // Tm of reference_buffer against target_buffer; no allocation.
    float Tm_reference(float start_dH = 0, float init_switch = 0) const;

    // Counts of matched pairs (a Watson-Crick pair or a base facing a gap)
    // on the rings.
    unsigned exact_run_5() const;
    unsigned exact_run_3() const;
    bool last_pairs_matched(unsigned n) const;
    unsigned matched_pair_count() const;
    float identity_reference() const;
    int matched_run_3(const std::string& top, const std::string& bottom, int complement) const;

    float gc_content() const;
    float gc_content_reference() const;

    // The highest Tm over every relative offset of two strands; with reverse
    // set, b is given 5' to 3' and faced antiparallel to a.
    float max_Tm_alignment(const std::string& a, const std::string& b, int reverse) const;
    float hairpin_Tm(const std::string& p) const;
    float self_dimer_Tm(const std::string& p) const;
    // The highest Tm of duplex_buffer's top strand against itself at every
    // offset, worked through the rings in place; mode 0 pairs two copies of
    // the strand. Leaves both rings empty. The scan ends early once the
    // highest Tm so far reaches stop_at, for a caller that only needs to
    // know that it does; the result is then that Tm, at least stop_at.
    float Tm_shift(int mode, float stop_at = INFINITY);
};

// 5'-top-3' over 3'-bottom-5', from the rings when they hold a duplex, else
// from duplex_buffer.
std::ostream& operator<<(std::ostream& out, const NucCruc& engine);

// The reverse complement of a text of A, C, G and T, in upper case.
std::string reverse_complement(const std::string& seq);

#endif
