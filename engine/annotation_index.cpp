/*
 * Answers which annotations a range overlaps, building its index on the first query. The build
 * splits annotations into spans that lie within the circle without wrapping, sorted by first base,
 * and a few left for circular_overlap to test one by one. Over the sorted spans it keeps a tree in
 * which each node holds the greatest last base below it. A query finds the spans that start at or
 * before its end, keeps those whose last base reaches its start, and merges them with the tested
 * annotations by list position.
 */
#include "engine/annotation_index.h"

#include <algorithm>
#include <cstdint>

namespace {

uint32_t on_circle(uint32_t x, int32_t length)
{
    return reduce_to_circle(int32_t(x), uint32_t(length));
}

} // namespace

AnnotationIndex::AnnotationIndex(const GenomeRecord& rec)
    : rec_(rec), length_(int32_t(rec.seq.len))
{
}

void AnnotationIndex::build()
{
    built_ = true;
    // The references carry mutable iterators, so the record's list is taken as mutable.
    AnnotationList& list = const_cast<AnnotationList&>(rec_.annotations);
    for (auto a = list.begin(); a != list.end(); ++a) {
        const uint32_t order = uint32_t(annotations_.size());
        annotations_.push_back(a);
        const uint32_t first = on_circle(a->gene_start, length_);
        const uint32_t last = on_circle(a->gene_stop, length_);
        const bool whole_circle = last == 0 && a->gene_stop == uint32_t(length_);
        // With a zero length nothing reduces onto a circle, so every annotation is tested
        // directly.
        if (length_ == 0 || first > last || whole_circle)
            tested_.push_back(order);
        else
            spans_.push_back(Span{first, last, order});
    }
    std::stable_sort(spans_.begin(), spans_.end(),
                     [](const Span& x, const Span& y) { return x.first < y.first; });
    // Leaves round up to a power of two, so the tree stays complete: 5 spans give 8 leaves and 16
    // entries, with node 1 as the root and entry 0 unused.
    while (leaves_ < spans_.size())
        leaves_ *= 2;
    greatest_last_.assign(2 * leaves_, 0);
    for (size_t i = 0; i < spans_.size(); ++i)
        greatest_last_[leaves_ + i] = spans_[i].last;
    for (size_t node = leaves_ - 1; node > 0; --node)
        greatest_last_[node] = std::max(greatest_last_[2 * node], greatest_last_[2 * node + 1]);
}

// Every span of the first `limit` spans that ends at or after lo.
void AnnotationIndex::collect_node(size_t node, size_t begin, size_t end, size_t limit, uint32_t lo)
{
    // A subtree past the spans that can start within the query, or whose greatest last base ends
    // before lo, holds nothing; this also skips the padding leaves.
    if (begin >= limit || greatest_last_[node] < lo)
        return;
    if (end - begin == 1) {
        found_.push_back(spans_[begin].order);
        return;
    }
    const size_t middle = begin + (end - begin) / 2;
    collect_node(2 * node, begin, middle, limit, lo);
    collect_node(2 * node + 1, middle, end, limit, lo);
}

// The spans that share a base with [lo, hi]. A negative position that is a
// whole number of turns reduces to the length itself, so spans and queries
// reach up to it.
void AnnotationIndex::collect(uint32_t lo, uint32_t hi)
{
    // Since spans are sorted by first base, limit counts those starting at or before hi.
    const auto limit = std::upper_bound(spans_.begin(), spans_.end(), hi,
                                        [](uint32_t x, const Span& s) { return x < s.first; });
    collect_node(1, 0, leaves_, size_t(limit - spans_.begin()), lo);
}

void AnnotationIndex::append_overlaps(uint32_t start, uint32_t stop, AnnotationRefList& refs)
{
    if (!built_)
        build();
    found_.clear();
    if (length_ > 0) {
        const uint32_t first = on_circle(start, length_), last = on_circle(stop, length_);
        // A query through the origin is split into its tail and head, and a span may turn up in
        // both.
        if (first > last) {
            collect(first, UINT32_MAX);
            collect(0, last);
        } else if (last == 0 && stop == uint32_t(length_)) {
            collect(0, UINT32_MAX);
        } else {
            collect(first, last);
        }
        // Sorting by list position and dropping duplicates prepares the merge below.
        std::sort(found_.begin(), found_.end());
        found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
    }
    // tested_ is filled in list order, so interleaving it with the sorted found_ keeps refs in
    // list order.
    auto span = found_.begin();
    for (uint32_t order : tested_) {
        for (; span != found_.end() && *span < order; ++span)
            refs.push_back(annotations_[*span]);
        const GeneAnnotation& a = *annotations_[order];
        if (circular_overlap(int32_t(a.gene_start), int32_t(a.gene_stop), int32_t(start),
                             int32_t(stop), length_))
            refs.push_back(annotations_[order]);
    }
    for (; span != found_.end(); ++span)
        refs.push_back(annotations_[*span]);
}

void record_match(AnnotationIndex& index, const SearchMatch& m, MatchList& matches,
                  AnnotationRefList& refs)
{
    // The match is stored before its overlaps are added.
    matches.push_back(m);
    index.append_overlaps(m.start, m.stop, refs);
}
