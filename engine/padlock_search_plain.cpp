#include "engine/padlock_search.h"

#include <list>

#include "padlock_match.h"
#include "engine/search_engines.h"

namespace {

// How one strand is read: the feed, the run a site is tested on (its end at
// the junction, the window's last base), the run of the partner walked from
// the junction (its end at the window's first base), and how a sliding
// window drops its oldest code.
struct StrandWay {
    int strand;
    void (*feed)(NucCruc&, unsigned char);
    unsigned (NucCruc::*site_run)() const;
    unsigned (NucCruc::*partner_run)() const;
    void (RingBuffer::*drop_oldest)();
};

const StrandWay TOP_STRAND{0, feed_forward, &NucCruc::exact_run_3, &NucCruc::exact_run_5,
                           &RingBuffer::pop_front};
const StrandWay COMPLEMENT_STRAND{1, feed_reverse, &NucCruc::exact_run_5, &NucCruc::exact_run_3,
                                  &RingBuffer::pop_back};

bool arm_passes(const NucCruc& e, unsigned (NucCruc::*run)() const,
                const SearchConditions& c, unsigned& exact_run, float& tm)
{
    exact_run = (e.*run)();
    if (exact_run < c.n_exact)
        return false;
    tm = e.Tm_reference();
    return warm_enough(tm, c.tm_min);
}

// Pass 1: every window of either arm with its junction end at the window's
// last base; the junction lies after it.
std::list<PrimerSite> find_sites(const GenomeRecord& rec, const GenomeScan& scan,
                                 SearchEngines& s, const StrandWay& way,
                                 const SearchConditions& c)
{
    std::list<PrimerSite> sites;
    for (NucCruc& e : s.engine)
        e.target_buffer.clear();
    for (int64_t j = scan.first; j <= scan.last; ++j) {
        const unsigned char code = scan_code(rec, scan, j);
        for (int k = 0; k < 2; ++k) {
            NucCruc& e = s.engine[k];
            way.feed(e, code);
            if (e.target_buffer.size() != s.length[k])
                continue;
            unsigned run;
            float tm;
            if (j <= scan.last_window_end(s.length[k]) && arm_passes(e, way.site_run, c, run, tm))
                sites.push_back(site_on(e, k, j + 1, tm, run));
            (e.target_buffer.*way.drop_oldest)();
        }
    }
    return sites;
}

// Pass 2 for one site: the arms that start right at its junction. The walk
// ends at the first base that is no A, C, G or T, so every arm it reports
// touches the junction.
void walk_from(const GenomeRecord& rec, const GenomeScan& scan, SearchEngines& s,
               const StrandWay& way, const SearchConditions& c, const PrimerSite& site,
               MatchList& matches, AnnotationRefList& refs)
{
    for (NucCruc& e : s.engine)
        e.target_buffer.clear();
    const int64_t end = padlock_walk_end(scan, site, s.longest());
    for (int64_t q = site.pos; q < end; ++q) {
        const unsigned char code = scan_code(rec, scan, q);
        if (code == SCAN_BREAK)
            return;
        for (int k = 0; k < 2; ++k) {
            NucCruc& e = s.engine[k];
            way.feed(e, code);
            unsigned run;
            float tm;
            if (e.target_buffer.size() == s.length[k] && arm_passes(e, way.partner_run, c, run, tm))
                record_match(rec,
                             padlock_match(scan, site, way.strand, k, q, tm, run,
                                           e.matched_pair_count(), s.length[k]),
                             matches, refs);
        }
    }
}

} // namespace

AnnotationRefList find_padlock_probes_plain(const GenomeRecord& rec, const DNA3Seq& arm1,
                                            const DNA3Seq& arm2, const float& na,
                                            const float& strand, const float& tm_min,
                                            const uint32_t& n_exact, const float& identity,
                                            MatchList& matches)
{
    AnnotationRefList refs;
    const SearchConditions c{na, strand, identity, tm_min, n_exact, 0, 0};
    SearchEngines s(arm1, arm2, c);
    const GenomeScan scan(rec, s.longest());
    for (const StrandWay* way : {&TOP_STRAND, &COMPLEMENT_STRAND}) {
        for (const PrimerSite& site : find_sites(rec, scan, s, *way, c))
            walk_from(rec, scan, s, *way, c, site, matches, refs);
    }
    finish_annotation_refs(refs);
    return refs;
}
