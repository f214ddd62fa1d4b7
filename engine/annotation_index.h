#ifndef ORRELIN_ENGINE_ANNOTATION_INDEX_H
#define ORRELIN_ENGINE_ANNOTATION_INDEX_H

// The annotations of one record, indexed by range, so that a search with
// many hits finds the annotations each hit overlaps without testing the
// whole list. It answers as record_match's walk does: the same annotations
// (circular_overlap's verdict), in list order.
//
// The index holds iterators into the record, taken at the first query:
// query it after the record's annotations are final and drop it before
// they change. A search that finds nothing never builds it.

#include <cstdint>
#include <vector>

#include "engine/search_match.h"

class AnnotationIndex {
public:
    explicit AnnotationIndex(const GenomeRecord& rec);

    // Appends every annotation that [start, stop] overlaps.
    void append_overlaps(uint32_t start, uint32_t stop, AnnotationRefList& refs);

private:
    // An annotation that lies within [0, L) without wrapping, reduced onto
    // the circle; order is its place in the list.
    struct Span {
        uint32_t first;
        uint32_t last;
        uint32_t order;
    };

    void build();
    void collect(uint32_t lo, uint32_t hi);
    void collect_node(size_t node, size_t begin, size_t end, size_t limit, uint32_t lo);

    const GenomeRecord& rec_;
    bool built_ = false;
    int32_t length_;
    std::vector<AnnotationList::iterator> annotations_;   // in list order
    std::vector<Span> spans_;                              // by first base
    std::vector<uint32_t> greatest_last_;                  // a tree over spans_
    size_t leaves_ = 1;
    // Annotations through the origin or round the whole circle: each is put
    // to circular_overlap itself.
    std::vector<uint32_t> tested_;
    std::vector<uint32_t> found_;                          // scratch of one query
};

// record_match with the index in place of the walk over every annotation.
void record_match(AnnotationIndex& index, const SearchMatch& m, MatchList& matches,
                  AnnotationRefList& refs);

#endif
