#include "engine/search_engines.h"

namespace {

void load_oligo(NucCruc& engine, const DNA3Seq& oligo)
{
    for (auto base = oligo.begin(); base != oligo.end(); ++base) {
        const unsigned code = base.base();
        if (code > BASE_T)
            throw "NucCruc::Tm: Illegal base!";
        engine.reference_buffer.push_back(NucCode(code));
    }
}

} // namespace

SearchEngines::SearchEngines(const DNA3Seq& first, const DNA3Seq& second, float na, float strand,
                             float identity)
    : engine{NucCruc(NN_UNIFIED), NucCruc(NN_UNIFIED)}, length{first.len, second.len}
{
    for (NucCruc& e : engine) {
        e.na_conc = na;
        e.strand_conc = strand;
    }
    if (identity > 1.0f)
        throw "Please use a Tm identity < 1.0";
    for (NucCruc& e : engine)
        e.tm_identity = identity;
    load_oligo(engine[0], first);
    load_oligo(engine[1], second);
}
