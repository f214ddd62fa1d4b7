#ifndef ORRELIN_ENGINE_TM_BOUND_H
#define ORRELIN_ENGINE_TM_BOUND_H

// A test that turns away almost every genome window without computing its
// melting temperature, and never one whose temperature would pass.
//
// A window's Tm reaches the threshold T only if the free energy at T of the
// stretch the engine picks, dH - T (dS + R ln(C/x)) with every term the Tm
// adds, is at most 0. That free energy is at least the sum of the negative
// stack terms dH - T dS over the whole window plus the least that the
// terminal, symmetry, salt and strand terms can add. The stack sum of a
// window comes from a few table look-ups on its two-bit codes, five bases
// to a table. The bound is taken at a temperature a little below T and
// with a margin, both far beyond the rounding of the single-precision Tm.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scan_window.h"

class TmBound {
public:
    // For the windows that an engine holding `oligo` (its codes, 5' to 3')
    // meets through the given feed, at the engine's concentrations.
    TmBound(const NucCruc& engine, const std::vector<unsigned char>& oligo, FeedDirection feed,
            float tm_min);

    // recent: the two-bit codes of the last 64 scan positions, the window's
    // last base in the lowest bits. Only for windows of bases, no padding.
    bool may_reach(CodeHistory recent) const
    {
        if (!enabled_)
            return true;
        float sum = 0;
        for (const Chunk& c : chunks_) {
            const CodeHistory at = c.shift >= 0 ? recent >> c.shift : recent << -c.shift;
            sum += c.table[unsigned(at) & 1023];
        }
        return !(sum > limit_);
    }

private:
    // Five codes, window positions 4c - 1 to 4c + 3, give the stacks that
    // end at positions 4c to 4c + 3.
    struct Chunk {
        int shift;
        std::array<float, 1024> table;
    };

    bool enabled_ = false;
    float limit_ = 0;
    std::vector<Chunk> chunks_;
};

#endif
