/*
 * Runs the reference probe search. Every base is fed into both engines' rings, and each full
 * window's Tm is computed on both strands. A match is recorded against the record whenever the Tm
 * is warm enough.
 */
#include "engine/probe_search.h"

#include "probe_match.h"
#include "engine/search_engines.h"

AnnotationRefList find_probe_sites_plain(const GenomeRecord& rec, const DNA3Seq& probe,
                                         const float& na, const float& strand,
                                         const float& tm_min, const float& identity,
                                         MatchList& matches)
{
    AnnotationRefList refs;
    SearchEngines s(probe, probe, SearchConditions{na, strand, identity, tm_min, 0, 0, 0});
    NucCruc &complement = s.engine[0], &top = s.engine[1];
    const uint32_t n = probe.len;
    const GenomeScan scan(rec, n);
    for (int64_t j = scan.first; j <= scan.last; ++j) {
        const unsigned char code = scan_code(rec, scan, j);
        feed_reverse(complement, code);
        feed_forward(top, code);
        // Both rings are fed and popped together, so the size of one stands for both.
        if (complement.target_buffer.size() != n)
            continue;
        const float tm_complement = complement.Tm_reference();
        // The top strand's Tm is computed whether or not this one passes.
        if (warm_enough(tm_complement, tm_min))
            record_match(rec, probe_match(scan, j, n, tm_complement, 1,
                                          complement.matched_pair_count()),
                         matches, refs);
        const float tm_top = top.Tm_reference();
        if (warm_enough(tm_top, tm_min))
            record_match(rec, probe_match(scan, j, n, tm_top, 0, top.matched_pair_count()),
                         matches, refs);
        // The reverse feed leaves the oldest base at the back and the forward feed leaves it at
        // the front; dropping it keeps each ring one short of full.
        complement.target_buffer.pop_back();
        top.target_buffer.pop_front();
    }
    finish_annotation_refs(refs);
    return refs;
}
