#ifndef ORRELIN_ENGINE_PAIR_CODE_H
#define ORRELIN_ENGINE_PAIR_CODE_H

// Pair codes of the melting-temperature engine: 5 * top + bottom over the
// codes A 0, C 1, G 2, T 3, gap 4, and what the engine needs to know of each.

#include "engine/nuc_cruc.h"

inline constexpr unsigned pair_code(unsigned top, unsigned bottom)
{
    return 5 * top + bottom;
}

struct PairFacts {
    bool watson_crick[25];
    bool matched[25];            // a Watson-Crick pair or a base facing a gap
    unsigned char swapped[25];   // the pair read from the other strand
    unsigned char bases[25];     // codes of the pair that are bases, not gaps

    constexpr PairFacts() : watson_crick(), matched(), swapped(), bases()
    {
        for (unsigned top = 0; top < 5; ++top) {
            for (unsigned bottom = 0; bottom < 5; ++bottom) {
                const unsigned pair = pair_code(top, bottom);
                const bool base_on_gap = (top == NUC_GAP) != (bottom == NUC_GAP);
                watson_crick[pair] = top + bottom == 3 && top < NUC_GAP && bottom < NUC_GAP;
                matched[pair] = watson_crick[pair] || base_on_gap;
                swapped[pair] = (unsigned char)pair_code(bottom, top);
                bases[pair] = (unsigned char)((top < NUC_GAP) + (bottom < NUC_GAP));
            }
        }
    }
};

inline constexpr PairFacts PAIRS;

inline bool matched_pair(NucCode top, NucCode bottom)
{
    return PAIRS.matched[pair_code(top, bottom)];
}

#endif
