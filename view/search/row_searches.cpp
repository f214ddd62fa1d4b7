/*
 * The row's oligo searches: PCR amplicons, probe sites and padlock ligation probes. Each shows the
 * status, gives the engine the row's match list and takes its returned hits with take_results,
 * which orders the matches and centres the row. Each then returns its own report. PCR and probe
 * searches clear earlier results only when first_call is nonzero; ligation always clears.
 */
#include "view/genome/genome.h"

#include <algorithm>

#include "engine/padlock_search.h"
#include "engine/pcr_search.h"
#include "engine/probe_search.h"
#include "view/search/row_results.h"
#include "view/search/search_limits.h"

std::string Genome::search_pcr(const DNA3Seq& primer_1, const DNA3Seq& primer_2, const float& na,
                               const float& strand, const float& tm, const unsigned& exact,
                               const int& min_length, const int& max_length, const int& first_call)
{
    // With first_call 0 the row's matches are not cleared before the engine gets them; the hits
    // are replaced by take_results either way.
    if (first_call != 0)
        forget_results(*this);
    show_searching(*this);
    // Any length reaches a minimum below 0; the engine counts from 0.
    const uint32_t shortest = uint32_t(std::max(min_length, 0));
    take_results(*this, find_pcr_amplicons(m_record, primer_1, primer_2, na, strand, tm, exact,
                                           shortest, max_length, MIN_MATCHED_FRACTION, m_matches));
    return pcr_report();
}

std::string Genome::search_probe(const DNA3Seq& probe, const float& na, const float& strand,
                                 const float& tm, const int& first_call)
{
    if (first_call != 0)
        forget_results(*this);
    show_searching(*this);
    take_results(*this, find_probe_sites(m_record, probe, na, strand, tm, MIN_MATCHED_FRACTION,
                                         m_matches));
    return probe_report();
}

std::string Genome::search_ligation(const DNA3Seq& arm_1, const DNA3Seq& arm_2, const float& na,
                                    const float& strand, const float& tm, const unsigned& exact)
{
    // Unlike the PCR and probe searches, there is no first_call, so each call starts from no
    // results.
    forget_results(*this);
    show_searching(*this);
    take_results(*this, find_padlock_probes(m_record, arm_1, arm_2, na, strand, tm, exact,
                                            MIN_MATCHED_FRACTION, m_matches));
    return ligation_report();
}
