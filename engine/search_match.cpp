#include "engine/search_match.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

SearchMatch pair_match(const PrimerSite& site, int partner, float tm, uint32_t exact_run,
                       uint32_t matched_pairs, uint32_t partner_length)
{
    SearchMatch m;
    m.exact_run_a = site.exact_run;
    m.exact_run_b = exact_run;
    m.tm_a = site.tm;
    m.tm_b = tm;
    m.id_a = char('1' + site.oligo);
    m.id_b = char('1' + partner);
    m.matched_pairs_a = site.matched_pairs;
    m.matched_pairs_b = matched_pairs;
    m.length_a = site.oligo_length;
    m.length_b = partner_length;
    return m;
}

void record_match(const GenomeRecord& rec, const SearchMatch& m, MatchList& matches,
                  AnnotationRefList& refs)
{
    matches.push_back(m);
    // The references let the caller select the annotations it was shown, so
    // they are handed out as mutable iterators of the record it owns.
    AnnotationList& annotations = const_cast<AnnotationList&>(rec.annotations);
    const int32_t length = int32_t(rec.seq.len);
    for (auto a = annotations.begin(); a != annotations.end(); ++a) {
        if (circular_overlap(int32_t(a->gene_start), int32_t(a->gene_stop), int32_t(m.start),
                             int32_t(m.stop), length))
            refs.push_back(a);
    }
}

// Dropping the later references first and then sorting stably gives the
// same list as sorting first: all references to one annotation share its
// key, so they end up in one run of equals in the order they were found.
void finish_annotation_refs(AnnotationRefList& refs)
{
    std::vector<AnnotationList::iterator> kept;
    kept.reserve(refs.size());
    std::unordered_set<const GeneAnnotation*> seen(refs.size());
    for (AnnotationList::iterator a : refs) {
        if (seen.insert(&*a).second)
            kept.push_back(a);
    }
    std::stable_sort(
        kept.begin(), kept.end(),
        [](AnnotationList::iterator x, AnnotationList::iterator y) { return *y < *x; });
    refs.assign(kept.begin(), kept.end());
}
