/*
 * Finds padlock probe placements in two passes for each strand. find_sites slides a window over
 * precomputed codes and keeps each window where an arm passes its site filter, with the junction
 * just after the window. join then reads rightward from each junction and tests each arm's partner
 * filter on the window starting there, recording a match for each pass. sites_ is cleared and
 * refilled per strand, so find_sites must run before join for the same strand. The codes reach
 * past scan_.last by the longest arm, so partner windows near the end can still be read.
 */
#include "engine/padlock_search.h"

#include <vector>

#include "engine/annotation_index.h"
#include "padlock_match.h"
#include "engine/search_engines.h"
#include "window_filter.h"

namespace {

// One strand's filters of one arm: as a site, its junction end at the
// window's last base, and as a partner, its junction end at the first.
struct ArmFilters {
    WindowFilter site;
    WindowFilter partner;

    // On the complement strand the arm is fed reversed, so the site and partner filters swap which
    // end must hold the exact run at the junction.
    ArmFilters(NucCruc& engine, const DNA3Seq& arm, int strand, const SearchConditions& c)
        : site(engine, oligo_codes(arm), strand ? FEED_REVERSE : FEED_FORWARD,
               strand ? END_5 : END_3, c.n_exact, c.tm_min),
          partner(engine, oligo_codes(arm), strand ? FEED_REVERSE : FEED_FORWARD,
                  strand ? END_3 : END_5, c.n_exact, c.tm_min)
    {
    }
};

class PadlockSearch {
public:
    PadlockSearch(const GenomeRecord& rec, const DNA3Seq& arm1, const DNA3Seq& arm2,
                  SearchEngines& s, const SearchConditions& c)
        : s_(s), scan_(rec, s.longest()),
          codes_(rec, scan_, scan_.first, scan_.last + s.longest()),
          filters_{{ArmFilters(s.engine[0], arm1, 0, c), ArmFilters(s.engine[1], arm2, 0, c)},
                   {ArmFilters(s.engine[0], arm1, 1, c), ArmFilters(s.engine[1], arm2, 1, c)}},
          index_(rec)
    {
    }

    void find_sites(int strand);
    void join(int strand, MatchList& matches, AnnotationRefList& refs);

private:
    SearchEngines& s_;
    GenomeScan scan_;
    ScanCodes codes_;
    ArmFilters filters_[2][2];   // by strand, then arm
    std::vector<PrimerSite> sites_;
    AnnotationIndex index_;
};

void PadlockSearch::find_sites(int strand)
{
    sites_.clear();
    // An arm of length zero gets a last end before the scan's first base, so none of its windows
    // is ever tested.
    int64_t last_end[2];
    for (int k = 0; k < 2; ++k)
        last_end[k] = s_.length[k] > 0 ? scan_.last_window_end(s_.length[k]) : scan_.first - 1;
    WindowSlide slide;
    for (int64_t j = scan_.first; j <= scan_.last; ++j) {
        slide.step(j, codes_.at(j));
        // A site's position is the base after its window: a window ending at 99 records a junction
        // at 100.
        for (int k = 0; k < 2; ++k) {
            WindowPass pass;
            // The junction lies after the window's last base.
            if (slide.holds(s_.length[k]) && j <= last_end[k]
                && filters_[strand][k].site.passes(codes_, slide, scan_, j, pass))
                sites_.push_back(site_on(s_.engine[k], k, j + 1, pass.tm, pass.exact_run));
        }
    }
}

// The plain walk from a junction meets each arm once, where the arm's
// window is complete, the shorter arm first; it ends at the first base that
// is no A, C, G or T.
void PadlockSearch::join(int strand, MatchList& matches, AnnotationRefList& refs)
{
    // The shorter arm is tried first because its window completes sooner, which keeps the order
    // the plain walk reports. Equal lengths start with arm 0.
    const int first = s_.length[1] < s_.length[0] ? 1 : 0;
    for (const PrimerSite& site : sites_) {
        const int64_t end = padlock_walk_end(scan_, site, s_.longest());
        // clear stops at the first SCAN_BREAK or at the walk's end. An arm whose window would
        // reach that point is skipped, just as the plain walk stops there.
        int64_t clear = site.pos;
        while (clear < end && codes_.at(clear) != SCAN_BREAK)
            ++clear;
        for (int k : {first, 1 - first}) {
            // q is the arm's last base: a 20-base arm from a junction at 100 ends at 119 and is
            // tested only when 119 is below clear.
            const int64_t q = int64_t(site.pos) + s_.length[k] - 1;
            WindowPass pass;
            if (s_.length[k] == 0 || q >= clear
                || !filters_[strand][k].partner.passes(codes_.from(site.pos), pass))
                continue;
            record_match(index_,
                         padlock_match(scan_, site, strand, k, q, pass.tm, pass.exact_run,
                                       s_.engine[k].matched_pair_count(), s_.length[k]),
                         matches, refs);
        }
    }
}

} // namespace

AnnotationRefList find_padlock_probes(const GenomeRecord& rec, const DNA3Seq& arm1,
                                      const DNA3Seq& arm2, const float& na, const float& strand,
                                      const float& tm_min, const uint32_t& n_exact,
                                      const float& identity, MatchList& matches)
{
    AnnotationRefList refs;
    const SearchConditions c{na, strand, identity, tm_min, n_exact, 0, 0};
    SearchEngines s(arm1, arm2, c);
    PadlockSearch search(rec, arm1, arm2, s, c);
    // Strand 0 runs both passes before strand 1, so its matches come first in matches. The
    // annotation refs are finished once, after both strands.
    for (int on_strand = 0; on_strand < 2; ++on_strand) {
        search.find_sites(on_strand);
        search.join(on_strand, matches, refs);
    }
    finish_annotation_refs(refs);
    return refs;
}
