#ifndef ORRELIN_IO_ANNOTATION_LOOKUP_H
#define ORRELIN_IO_ANNOTATION_LOOKUP_H

// Finds, among a record's annotations, the first one equal to another or the
// first one that carries a protein's Seq-id, without walking the list for
// each feature: an import matches thousands of genes and proteins against
// thousands of coding regions.

#include <cstddef>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "model/annotation.h"

class AnnotationLookup {
public:
    // Annotations are added in the record's order; "first" means first added.
    void add(GeneAnnotation& annotation);

    // The first annotation a with a == probe (GeneAnnotation::operator==), or null.
    GeneAnnotation* find_equal(const GeneAnnotation& probe) const;

    // The first annotation whose identifiers match the chain (match_seqid), or null.
    GeneAnnotation* find_seqid(const valnode* chain) const;

private:
    struct Entry {
        std::size_t rank;
        GeneAnnotation* annotation;
    };
    typedef std::tuple<int32_t, uint32_t, uint32_t> Range;   // strand, start, stop
    typedef std::vector<Entry> Bucket;

    template <typename Match>
    const Entry* first_in_buckets(const valnode* chain, Match match) const;

    std::size_t added = 0;
    std::map<Range, Entry> first_by_range;
    std::map<Range, Entry> first_without_ids_by_range;
    // Annotations with identifiers, under the keys of each identifier
    // (seq_id_keys), each candidate checked with the toolkit's comparison.
    std::unordered_map<std::string, Bucket> by_id_key;
};

#endif
