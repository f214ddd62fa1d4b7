/*
 * Sets up the two engines that every oligo search uses. It checks the conditions, gives both
 * engines the same concentrations and identity, and loads one oligo into each engine's reference
 * ring.
 */
#include "engine/search_engines.h"

namespace {

void load_oligo(NucCruc& engine, const DNA3Seq& oligo)
{
    for (auto base = oligo.begin(); base != oligo.end(); ++base) {
        const unsigned code = base.base();
        // A bad base throws after earlier bases are already on the ring.
        if (code > BASE_T)
            throw "NucCruc::Tm: Illegal base!";
        engine.reference_buffer.push_back(NucCode(code));
    }
}

} // namespace

SearchEngines::SearchEngines(const DNA3Seq& first, const DNA3Seq& second,
                             const SearchConditions& c)
    : engine{NucCruc(NN_UNIFIED), NucCruc(NN_UNIFIED)}, length{first.len, second.len}
{
    // This comes first, so that bad conditions throw before either oligo is loaded.
    check_conditions(c);
    for (NucCruc& e : engine) {
        e.na_conc = c.na;
        e.strand_conc = c.strand;
        e.tm_identity = c.identity;
    }
    load_oligo(engine[0], first);
    load_oligo(engine[1], second);
}
