/*
 * Runs the fast probe search over codes that are laid out once. A slide steps through every scan
 * position. Once the last n positions hold no break, a filter per strand decides whether the
 * window passes, and each pass is recorded through an annotation index.
 */
#include "engine/probe_search.h"

#include "engine/annotation_index.h"
#include "probe_match.h"
#include "engine/search_engines.h"
#include "window_filter.h"

AnnotationRefList find_probe_sites(const GenomeRecord& rec, const DNA3Seq& probe, const float& na,
                                   const float& strand, const float& tm_min,
                                   const float& identity, MatchList& matches)
{
    AnnotationRefList refs;
    SearchEngines s(probe, probe, SearchConditions{na, strand, identity, tm_min, 0, 0, 0});
    // Engine 0 takes the probe as the reverse complement (strand 1), and engine 1 takes it as the
    // window reads (strand 0).
    NucCruc &complement = s.engine[0], &top = s.engine[1];
    const uint32_t n = probe.len;
    const GenomeScan scan(rec, n);
    const ScanCodes codes(rec, scan, scan.first, scan.last);
    AnnotationIndex index(rec);
    const std::vector<unsigned char> oligo = oligo_codes(probe);
    // The probe search asks nothing of the probe's ends.
    WindowFilter complement_filter(complement, oligo, FEED_REVERSE, END_3, 0, tm_min);
    WindowFilter top_filter(top, oligo, FEED_FORWARD, END_3, 0, tm_min);
    WindowSlide slide;
    for (int64_t j = scan.first; j <= scan.last; ++j) {
        slide.step(j, codes.at(j));
        // holds(0) is always true, so an empty probe has to be skipped on its own.
        if (n == 0 || !slide.holds(n))
            continue;
        // Each filter fills pass only when it passes, and its Tm is read right after.
        WindowPass pass;
        if (complement_filter.passes(codes, slide, scan, j, pass))
            record_match(index,
                         probe_match(scan, j, n, pass.tm, 1, complement.matched_pair_count()),
                         matches, refs);
        if (top_filter.passes(codes, slide, scan, j, pass))
            record_match(index, probe_match(scan, j, n, pass.tm, 0, top.matched_pair_count()),
                         matches, refs);
    }
    finish_annotation_refs(refs);
    return refs;
}
