#ifndef ORRELIN_ENGINE_PADLOCK_MATCH_H
#define ORRELIN_ENGINE_PADLOCK_MATCH_H

// What the two ways of the padlock search share: how far the walk from a
// junction goes, and the match of an arm found there.

#include <algorithm>
#include <cstdint>

#include "engine/genome_scan.h"
#include "engine/search_match.h"

// One past the last base the walk from the junction of `site` may read:
// the longest arm's length on, but not past a linear sequence's end nor, on
// a circle, round onto the site's own arm.
inline int64_t padlock_walk_end(const GenomeScan& scan, const PrimerSite& site, uint32_t longest)
{
    const int64_t reach = int64_t(site.pos) + longest;
    if (scan.circular)
        return std::min(reach, int64_t(site.pos) - site.oligo_length + scan.length);
    return std::min(reach, int64_t(scan.length));
}

// The arm of engine `partner` whose window ends at q, right of the junction.
inline SearchMatch padlock_match(const GenomeScan& scan, const PrimerSite& site, int strand,
                                 int partner, int64_t q, float tm, uint32_t exact_run,
                                 uint32_t matched_pairs, uint32_t partner_length)
{
    SearchMatch m = pair_match(site, partner, tm, exact_run, matched_pairs, partner_length);
    m.start = scan.start_at(int64_t(site.pos) - site.oligo_length);
    m.stop = scan.stop_at(q);
    m.kind = MATCH_PADLOCK;
    m.strand = strand;
    return m;
}

#endif
