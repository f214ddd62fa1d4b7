/*
 * Helpers that hold two MatchLists or two AnnotationRefLists to each other in order, with a gtest
 * failure on the first difference. A size mismatch ends the check before any element is read, and
 * a mismatch stops the walk, so one divergence yields one message instead of a cascade.
 */
#ifndef ORRELIN_TESTS_ENGINE_MATCH_FIELDS_H
#define ORRELIN_TESTS_ENGINE_MATCH_FIELDS_H

// Match lists and annotation references compared field by field, for the
// tests that hold a search's fast path against its plain one.

#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/search_match.h"

// Prints every field that same_match compares; kind and ids are cast to int so char-typed values
// print as numbers rather than characters.
inline std::string match_text(const SearchMatch& m)
{
    std::ostringstream text;
    text << "[" << m.start << ", " << m.stop << "] kind " << int(m.kind) << " strand " << m.strand
         << " runs " << m.exact_run_a << "/" << m.exact_run_b << " tm " << m.tm_a << "/" << m.tm_b
         << " ids " << int(m.id_a) << "/" << int(m.id_b) << " pairs " << m.matched_pairs_a << "/"
         << m.matched_pairs_b << " lengths " << m.length_a << "/" << m.length_b;
    return text.str();
}

// Temperatures must agree to the bit, so they are compared as they stand.
inline bool same_match(const SearchMatch& x, const SearchMatch& y)
{
    return x.start == y.start && x.stop == y.stop && x.exact_run_a == y.exact_run_a
           && x.exact_run_b == y.exact_run_b && x.tm_a == y.tm_a && x.tm_b == y.tm_b
           && x.id_a == y.id_a && x.id_b == y.id_b && x.kind == y.kind && x.strand == y.strand
           && x.matched_pairs_a == y.matched_pairs_a && x.matched_pairs_b == y.matched_pairs_b
           && x.length_a == y.length_a && x.length_b == y.length_b;
}

// ASSERT_EQ here returns only from this helper, not from the calling test; the element walk that
// follows relies on equal sizes to advance both iterators in step.
inline void expect_same_matches(const MatchList& expected, const MatchList& actual)
{
    ASSERT_EQ(expected.size(), actual.size());
    auto a = actual.begin();
    size_t i = 0;
    for (auto e = expected.begin(); e != expected.end(); ++e, ++a, ++i) {
        if (!same_match(*e, *a)) {
            ADD_FAILURE() << "match " << i << ": expected " << match_text(*e) << "\n got "
                          << match_text(*a);
            return;
        }
    }
}

// References are compared as iterators, so two references to distinct annotations with equal spans
// still differ; the message shows spans only to locate them.
inline void expect_same_refs(const AnnotationRefList& expected, const AnnotationRefList& actual)
{
    ASSERT_EQ(expected.size(), actual.size());
    auto a = actual.begin();
    size_t i = 0;
    for (auto e = expected.begin(); e != expected.end(); ++e, ++a, ++i) {
        if (*e != *a) {
            ADD_FAILURE() << "reference " << i << ": expected [" << (*e)->gene_start << ", "
                          << (*e)->gene_stop << "], got [" << (*a)->gene_start << ", "
                          << (*a)->gene_stop << "]";
            return;
        }
    }
}

#endif
