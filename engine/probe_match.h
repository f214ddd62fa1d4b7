#ifndef ORRELIN_ENGINE_PROBE_MATCH_H
#define ORRELIN_ENGINE_PROBE_MATCH_H

// The match of a probe window that passed.

#include "engine/genome_scan.h"
#include "engine/search_match.h"

// The window of n bases ending at scan position end.
inline SearchMatch probe_match(const GenomeScan& scan, int64_t end, uint32_t n, float tm,
                               int strand, uint32_t matched_pairs)
{
    SearchMatch m;
    m.start = scan.start_at(end - n + 1);
    m.stop = scan.stop_at(end);
    m.tm_a = tm;
    m.tm_b = -1.0f;
    m.kind = MATCH_PROBE;
    m.strand = strand;
    m.matched_pairs_a = matched_pairs;
    m.length_a = n;
    return m;
}

#endif
