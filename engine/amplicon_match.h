#ifndef ORRELIN_ENGINE_AMPLICON_MATCH_H
#define ORRELIN_ENGINE_AMPLICON_MATCH_H

// What the two ways of the amplicon search share: how far they look
// downstream of a forward primer, which amplicons they keep, and the match
// of an amplicon.

#include <algorithm>
#include <cstdint>

#include "engine/genome_scan.h"
#include "engine/search_match.h"

// Positions walked from a forward site whose primer has forward_length
// bases and whose 3' end lies at scan position pos. On a circle no amplicon
// may cover more than the whole sequence, or its primers would overlap
// themselves round the origin and its length would read short.
inline int64_t amplicon_walk(const GenomeScan& scan, int32_t max_len, int64_t pos,
                             uint32_t forward_length)
{
    if (scan.circular)
        return std::min<int64_t>(max_len, int64_t(scan.length) - forward_length + 1);
    return std::min<int64_t>(max_len, scan.last + 1 - pos);
}

// Both bounds are inclusive; a negative shortest length (the caller's value
// taken as unsigned) keeps everything up to the longest.
inline bool amplicon_kept(uint32_t length, uint32_t min_len, int32_t max_len)
{
    const uint32_t shortest = int32_t(min_len) < 0 ? 0 : min_len;
    return max_len > 0 && length >= shortest && length <= uint32_t(max_len);
}

// The amplicon from the forward site to the window of the reverse primer
// `reverse` that ends at scan position q.
inline SearchMatch amplicon_match(const GenomeScan& scan, const PrimerSite& site, int reverse,
                                  int64_t q, float tm, uint32_t exact_run, uint32_t matched_pairs,
                                  uint32_t reverse_length)
{
    SearchMatch m = pair_match(site, reverse, tm, exact_run, matched_pairs, reverse_length);
    m.start = scan.start_at(int64_t(site.pos) - site.oligo_length + 1);
    m.stop = scan.stop_at(q);
    m.kind = MATCH_AMPLICON;
    return m;
}

#endif
