/*
 * Indexes annotations three ways as they are added: all under their strand and range, those
 * without identifiers under the range alone, and those with identifiers under every key of every
 * identifier. Each entry keeps its add order as its rank, so a lookup returns the earliest match
 * by comparing ranks.
 */
#include "io/annotation_lookup.h"

#include <ncbi.h>

#include "io/seq_id_keys.h"

void AnnotationLookup::add(GeneAnnotation& annotation)
{
    const Entry entry = {added++, &annotation};
    const Range range(annotation.strand, annotation.gene_start, annotation.gene_stop);
    // emplace leaves an existing entry in place, so each range keeps the first annotation added
    // there.
    first_by_range.emplace(range, entry);
    if (!annotation.ids) {
        first_without_ids_by_range.emplace(range, entry);
        return;
    }
    for (const valnode* id = annotation.ids.get(); id; id = id->next) {
        for (const std::string& key : seq_id_keys(id)) {
            Bucket& bucket = by_id_key[key];
            // Two identifiers of one annotation can give the same key; the back check stores it
            // once per bucket, and buckets stay in ascending rank.
            if (bucket.empty() || bucket.back().annotation != &annotation)
                bucket.push_back(entry);
        }
    }
}

template <typename Match>
const AnnotationLookup::Entry* AnnotationLookup::first_in_buckets(const valnode* chain,
                                                                Match match) const
{
    const Entry* best = nullptr;
    for (const valnode* id = chain; id; id = id->next) {
        for (const std::string& key : seq_id_keys(id)) {
            const auto found = by_id_key.find(key);
            if (found == by_id_key.end())
                continue;
            for (const Entry& entry : found->second) {
                // Buckets are in rank order, so once an entry is no earlier than the best so far,
                // nothing later in this bucket can win.
                if (best && best->rank <= entry.rank)
                    break;
                if (match(*entry.annotation)) {
                    best = &entry;
                    break;
                }
            }
        }
    }
    return best;
}

GeneAnnotation* AnnotationLookup::find_equal(const GeneAnnotation& probe) const
{
    const Range range(probe.strand, probe.gene_start, probe.gene_stop);
    if (!probe.ids) {
        const auto found = first_by_range.find(range);
        return found == first_by_range.end() ? nullptr : found->second.annotation;
    }
    // Against an annotation with identifiers the comparison is by the first
    // identifiers, against one without by the range.
    const Entry* best = first_in_buckets(probe.ids.get(), [&](const GeneAnnotation& a) {
        return a == probe;
    });
    const auto by_range = first_without_ids_by_range.find(range);
    // Of the identifier match and the first annotation without identifiers at the range, the one
    // added first wins.
    if (by_range != first_without_ids_by_range.end() && (!best || by_range->second.rank < best->rank))
        best = &by_range->second;
    return best ? best->annotation : nullptr;
}

GeneAnnotation* AnnotationLookup::find_seqid(const valnode* chain) const
{
    const Entry* best = first_in_buckets(chain, [&](const GeneAnnotation& a) {
        return a.match_seqid(chain);
    });
    return best ? best->annotation : nullptr;
}
