#ifndef ORRELIN_ENGINE_SEARCH_ENGINES_H
#define ORRELIN_ENGINE_SEARCH_ENGINES_H

// The two engines of an oligo search, set to the search's conditions, each
// holding one oligo on its reference ring, 5' end first.

#include <cstdint>

#include "engine/nuc_cruc.h"
#include "engine/search_conditions.h"
#include "engine/search_match.h"
#include "model/sequence.h"

struct SearchEngines {
    NucCruc engine[2];
    uint32_t length[2];

    // Throws as check_conditions does, then "NucCruc::Tm: Illegal base!"
    // for an oligo base other than A, C, G, T.
    SearchEngines(const DNA3Seq& first, const DNA3Seq& second, const SearchConditions& c);

    uint32_t longest() const { return length[0] > length[1] ? length[0] : length[1]; }
};

// The site of a window that passed on the engine's ring.
inline PrimerSite site_on(const NucCruc& engine, int oligo, int64_t pos, float tm,
                          uint32_t exact_run)
{
    PrimerSite site;
    site.oligo = oligo;
    site.pos = int32_t(pos);
    site.tm = tm;
    site.exact_run = exact_run;
    site.matched_pairs = engine.matched_pair_count();
    site.oligo_length = engine.reference_buffer.size();
    return site;
}

// A window passes on temperature when its Tm reaches the threshold; a NaN
// never does.
inline bool warm_enough(float tm, float tm_min)
{
    return tm >= tm_min;
}

#endif
