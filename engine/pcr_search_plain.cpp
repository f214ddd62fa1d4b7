/*
 * Runs the PCR amplicon search the plain way, one base at a time through both engines' rings. The
 * search makes two passes over the scan with the same two engines. The first pass finds every
 * window where either primer passes on the top strand. The second pass walks downstream from each
 * of those sites, feeding the engines the other way, and records each reverse window whose
 * amplicon length is kept. Pass two clears the rings that pass one leaves filled, so the forward
 * sites must all be collected first.
 */
#include "engine/pcr_search.h"

#include <list>

#include "amplicon_match.h"
#include "engine/search_engines.h"

namespace {

bool primer_passes(const NucCruc& e, const SearchConditions& c, float& tm)
{
    // The end pairs are tested before any Tm is computed, so a window that fails them gets no Tm
    // and leaves tm unset.
    if (!e.last_pairs_matched(c.n_exact))
        return false;
    tm = e.Tm_reference();
    return warm_enough(tm, c.tm_min);
}

// Pass 1: every window where a primer reads on the top strand.
void find_forward_sites(const GenomeRecord& rec, const GenomeScan& scan, SearchEngines& s,
                        const SearchConditions& c, std::list<PrimerSite> (&sites)[2])
{
    for (int64_t j = scan.first; j <= scan.last; ++j) {
        const unsigned char code = scan_code(rec, scan, j);
        for (int k = 0; k < 2; ++k) {
            NucCruc& e = s.engine[k];
            feed_forward(e, code);
            // Until the ring holds the oligo's full length, no complete window ends here.
            if (e.target_buffer.size() != s.length[k])
                continue;
            float tm;
            // Only windows ending no later than last_window_end for this oligo's length become
            // sites.
            if (j <= scan.last_window_end(s.length[k]) && primer_passes(e, c, tm))
                sites[k].push_back(site_on(e, k, j, tm, e.exact_run_3()));
            // Dropping the oldest base leaves the ring one short, so the next feed completes the
            // next window.
            e.target_buffer.pop_front();
        }
    }
}

// Pass 2 for one forward site: every reverse window downstream of it.
void walk_from(const GenomeRecord& rec, const GenomeScan& scan, SearchEngines& s,
               const SearchConditions& c, const PrimerSite& site, MatchList& matches,
               AnnotationRefList& refs)
{
    // The rings still hold bases from pass one or from the previous site.
    for (NucCruc& e : s.engine)
        e.target_buffer.clear();
    // The walk length is derived from the site's position, its oligo length and max_len.
    const int64_t walk = amplicon_walk(scan, c.max_len, site.pos, site.oligo_length);
    for (int64_t q = site.pos; q < site.pos + walk; ++q) {
        const unsigned char code = scan_code(rec, scan, q);
        for (int k = 0; k < 2; ++k) {
            NucCruc& e = s.engine[k];
            feed_reverse(e, code);
            if (e.target_buffer.size() != s.length[k])
                continue;
            float tm;
            if (primer_passes(e, c, tm)) {
                const SearchMatch m = amplicon_match(scan, site, k, q, tm, e.exact_run_3(),
                                                     e.matched_pair_count(), s.length[k]);
                // Both length bounds are inclusive.
                if (amplicon_kept(scan.span(m.start, m.stop), c.min_len, c.max_len))
                    record_match(rec, m, matches, refs);
            }
            // This is the reverse-feed counterpart of pass one's pop_front, keeping the ring one
            // short of full.
            e.target_buffer.pop_back();
        }
    }
}

} // namespace

AnnotationRefList find_pcr_amplicons_plain(const GenomeRecord& rec, const DNA3Seq& primer1,
                                           const DNA3Seq& primer2, const float& na,
                                           const float& strand, const float& tm_min,
                                           const uint32_t& n_exact, const uint32_t& min_len,
                                           const int32_t& max_len, const float& identity,
                                           MatchList& matches)
{
    AnnotationRefList refs;
    std::list<PrimerSite> sites[2];
    const SearchConditions c{na, strand, identity, tm_min, n_exact, min_len, max_len};
    // The constructor throws for an identity above 1 or for an oligo base other than A, C, G or T.
    SearchEngines s(primer1, primer2, c);
    // The scan is sized for the longer of the two oligos.
    const GenomeScan scan(rec, s.longest());
    find_forward_sites(rec, scan, s, c, sites);
    // Sites of both primers are walked with both engines, so a pair can be formed from one primer
    // twice.
    for (const std::list<PrimerSite>& forward_sites : sites) {
        for (const PrimerSite& site : forward_sites)
            walk_from(rec, scan, s, c, site, matches, refs);
    }
    finish_annotation_refs(refs);
    return refs;
}
