#include "engine/pcr_search.h"

#include <algorithm>
#include <vector>

#include "amplicon_match.h"
#include "engine/annotation_index.h"
#include "engine/search_engines.h"
#include "window_filter.h"

// The plain search walks downstream from every forward site and tests the
// same reverse windows over and over, although a reverse window's verdict
// does not depend on the site: the walk only requires the window to lie
// wholly after the site. So this search finds every reverse site once,
// along with the forward sites, and joins each forward site with the
// reverse sites its walk would meet, in the order the walk meets them.

namespace {

struct ReverseSite {
    int64_t end;   // the window's last base: a scan position, or a base of a circle
    int primer;
    WindowPass pass;
    uint32_t matched_pairs;
};

// A primer's filters as a forward and as a reverse primer.
struct PrimerFilters {
    WindowFilter forward;
    WindowFilter reverse;

    PrimerFilters(NucCruc& engine, const DNA3Seq& primer, const SearchConditions& c)
        : forward(engine, oligo_codes(primer), FEED_FORWARD, END_3, c.n_exact, c.tm_min),
          reverse(engine, oligo_codes(primer), FEED_REVERSE, END_3, c.n_exact, c.tm_min)
    {
    }
};

class AmpliconSearch {
public:
    AmpliconSearch(const GenomeRecord& rec, const DNA3Seq& primer1, const DNA3Seq& primer2,
                   SearchEngines& s, const SearchConditions& c)
        : s_(s), c_(c), scan_(rec, s.longest()),
          codes_(rec, scan_, scan_.first - int64_t(s.longest()), scan_.last),
          filters_{PrimerFilters(s.engine[0], primer1, c),
                   PrimerFilters(s.engine[1], primer2, c)},
          index_(rec)
    {
    }

    void find_sites();
    void join(MatchList& matches, AnnotationRefList& refs);

private:
    void join_site(const PrimerSite& site, MatchList& matches, AnnotationRefList& refs);
    void add_amplicon(const PrimerSite& site, const ReverseSite& r, int64_t q, MatchList& matches,
                      AnnotationRefList& refs);

    SearchEngines& s_;
    const SearchConditions& c_;
    GenomeScan scan_;
    ScanCodes codes_;
    PrimerFilters filters_[2];
    std::vector<PrimerSite> sites_[2];
    std::vector<ReverseSite> reverse_;
    AnnotationIndex index_;
};

// One slide along the codes finds both kinds of site: the forward windows
// of the scan, and every reverse window the walks can meet, which on a
// line are those of the scan and on a circle one ending at each base, read
// from before the origin on.
void AmpliconSearch::find_sites()
{
    const int64_t first_reverse = scan_.circular ? 0 : scan_.first;
    const int64_t last_reverse = scan_.circular ? int64_t(scan_.length) - 1 : scan_.last;
    int64_t last_forward[2];
    for (int k = 0; k < 2; ++k)
        last_forward[k] = scan_.last_window_end(s_.length[k]);
    WindowSlide slide;
    for (int64_t p = codes_.lo(); p <= scan_.last; ++p) {
        slide.step(p, codes_.at(p));
        for (int k = 0; k < 2; ++k) {
            const uint32_t n = s_.length[k];
            if (n == 0 || !slide.holds(n))
                continue;
            const NucCruc& e = s_.engine[k];
            WindowPass pass;
            if (p - n + 1 >= scan_.first && p <= last_forward[k]
                && filters_[k].forward.passes(codes_, slide, scan_, p, pass))
                sites_[k].push_back(site_on(e, k, p, pass.tm, pass.exact_run));
            if (p >= first_reverse && p <= last_reverse
                && filters_[k].reverse.passes(codes_, slide, scan_, p, pass))
                reverse_.push_back(ReverseSite{p, k, pass, e.matched_pair_count()});
        }
    }
}

void AmpliconSearch::add_amplicon(const PrimerSite& site, const ReverseSite& r, int64_t q,
                                  MatchList& matches, AnnotationRefList& refs)
{
    // The walk starts afresh at the site, so a reverse window that begins
    // before it is never met.
    if (q - int64_t(s_.length[r.primer]) + 1 < site.pos)
        return;
    const SearchMatch m = amplicon_match(scan_, site, r.primer, q, r.pass.tm, r.pass.exact_run,
                                         r.matched_pairs, s_.length[r.primer]);
    if (amplicon_kept(scan_.span(m.start, m.stop), c_.min_len, c_.max_len))
        record_match(index_, m, matches, refs);
}

bool ends_before(const ReverseSite& r, int64_t end)
{
    return r.end < end;
}

void AmpliconSearch::join_site(const PrimerSite& site, MatchList& matches, AnnotationRefList& refs)
{
    const int64_t walk = amplicon_walk(scan_, c_.max_len, site.pos, site.oligo_length);
    if (walk <= 0)
        return;
    const int64_t q_first = site.pos, q_last = site.pos + walk - 1;
    if (!scan_.circular) {
        auto r = std::lower_bound(reverse_.begin(), reverse_.end(), q_first, ends_before);
        for (; r != reverse_.end() && r->end <= q_last; ++r)
            add_amplicon(site, *r, r->end, matches, refs);
        return;
    }
    // On a circle the walk reaches the reverse sites by base, from the
    // site's base on and, past the origin, from base 0 on.
    const int64_t length = scan_.length, origin = q_first % length;
    auto r = std::lower_bound(reverse_.begin(), reverse_.end(), origin, ends_before);
    for (; r != reverse_.end() && q_first + (r->end - origin) <= q_last; ++r)
        add_amplicon(site, *r, q_first + (r->end - origin), matches, refs);
    const int64_t turned = q_first + (length - origin);
    for (r = reverse_.begin(); r != reverse_.end() && r->end < origin && turned + r->end <= q_last;
         ++r)
        add_amplicon(site, *r, turned + r->end, matches, refs);
}

void AmpliconSearch::join(MatchList& matches, AnnotationRefList& refs)
{
    for (const std::vector<PrimerSite>& sites : sites_) {
        for (const PrimerSite& site : sites)
            join_site(site, matches, refs);
    }
}

} // namespace

AnnotationRefList find_pcr_amplicons(const GenomeRecord& rec, const DNA3Seq& primer1,
                                     const DNA3Seq& primer2, const float& na,
                                     const float& strand, const float& tm_min,
                                     const uint32_t& n_exact, const uint32_t& min_len,
                                     const int32_t& max_len, const float& identity,
                                     MatchList& matches)
{
    AnnotationRefList refs;
    const SearchConditions c{na, strand, identity, tm_min, n_exact, min_len, max_len};
    SearchEngines s(primer1, primer2, c);
    AmpliconSearch search(rec, primer1, primer2, s, c);
    search.find_sites();
    search.join(matches, refs);
    finish_annotation_refs(refs);
    return refs;
}
