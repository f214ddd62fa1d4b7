/*
 * Searches a record's annotation list by gene name or locus tag, by GI, by position and by product
 * or note keywords. Each search walks the list once in list order and collects iterators. The name
 * and keyword results are passed to finish_annotation_refs before they are returned. The GI search
 * builds a one-node Seq-id chain to compare against, and the position search relies on the list's
 * start order to stop early.
 */
#include "engine/annotation_search.h"

#include <algorithm>

#include <ncbi.h>
#include <objloc.h>

#include "model/ascii_text.h"

namespace {

bool holds(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The references carry mutable iterators: the caller selects what it was
// shown in the record it owns.
AnnotationList& list_of(const GenomeRecord& rec)
{
    return const_cast<AnnotationList&>(rec.annotations);
}

// A Seq-id chain of one GI, owned so that it is freed however the search
// ends.
SeqIdChain gi_chain(int gi)
{
    SeqIdChain chain(ValNodeNew(nullptr));
    // The node is filled only when one was allocated.
    if (chain) {
        chain.get()->choice = SEQID_GI;
        chain.get()->data.intvalue = gi;
    }
    return chain;
}

} // namespace

AnnotationRefList find_annotations_by_name(const GenomeRecord& rec, const std::string& query)
{
    AnnotationRefList refs;
    AnnotationList& annotations = list_of(rec);
    for (auto a = annotations.begin(); a != annotations.end(); ++a) {
        const std::string& gene = a->info[INFO_GENE];
        const std::string& locus_tag = a->info[INFO_LOCUS_TAG];
        // An annotation with neither a gene name nor a locus tag cannot match.
        if (gene.empty() && locus_tag.empty())
            continue;
        // The locus tag is lower-cased only when the gene name does not already hold the query.
        if (holds(lower_case(gene), query) || holds(lower_case(locus_tag), query))
            refs.push_back(a);
    }
    finish_annotation_refs(refs);
    return refs;
}

AnnotationRefList find_annotation_by_gi(const GenomeRecord& rec, const int& gi)
{
    AnnotationRefList refs;
    const SeqIdChain id = gi_chain(gi);
    AnnotationList& annotations = list_of(rec);
    // find_if stops at the first match, so at most one reference is returned.
    const auto found = std::find_if(annotations.begin(), annotations.end(),
                                    [&id](const GeneAnnotation& a) { return a.match_seqid(id.get()); });
    if (found != annotations.end())
        refs.push_back(found);
    return refs;
}

AnnotationRefList find_annotations_at(const GenomeRecord& rec, const unsigned& pos)
{
    AnnotationRefList refs;
    AnnotationList& annotations = list_of(rec);
    for (auto a = annotations.begin(); a != annotations.end(); ++a) {
        if (a->wraps())
            continue;
        // The list is sorted by start past its wrapping annotations.
        if (a->gene_start > pos)
            break;
        // Both ends are inclusive: a gene on bases 10 to 20 covers position 20.
        if (pos <= a->gene_stop)
            refs.push_back(a);
    }
    return refs;
}

AnnotationRefList find_annotations_by_keywords(const GenomeRecord& rec,
                                               const std::list<std::string>& keywords)
{
    AnnotationRefList refs;
    AnnotationList& annotations = list_of(rec);
    for (auto a = annotations.begin(); a != annotations.end(); ++a) {
        // The blank keeps the product's last word and the note's first word from running together.
        // With no keywords, all_of is true, so every annotation matches.
        const std::string text = lower_case(a->info[INFO_PRODUCT] + " " + a->info[INFO_NOTE]);
        if (std::all_of(keywords.begin(), keywords.end(),
                        [&text](const std::string& k) { return holds(text, k); }))
            refs.push_back(a);
    }
    finish_annotation_refs(refs);
    return refs;
}
