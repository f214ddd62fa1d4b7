#ifndef ORRELIN_MODEL_PATTERN_SEARCH_H
#define ORRELIN_MODEL_PATTERN_SEARCH_H

// Exact search of a packed pattern in a packed target, forward strand.
// Bases match when their codes are equal: N matches only N, a gap only a
// gap. A search returns an iterator at the first base of the earliest
// match that begins in its range, or the target's end when there is none;
// that iterator advanced by one base starts the search for the next match,
// so overlapping matches are all found.
//
// On a circular target base 0 follows the last base: every start in the
// range is tried and a match may run through the origin, however long the
// pattern (even longer than the target). On a linear target a match lies
// wholly within the range.

#include "model/sequence.h"

// Within [first, last).
DNA3Seq::iterator find_sequence_range(const DNA3Seq& target, const DNA3Seq& pattern,
                                      const DNA3Seq::iterator& first,
                                      const DNA3Seq::iterator& last, const int& circular);
// From first to the end of the target.
DNA3Seq::iterator find_sequence(const DNA3Seq& target, const DNA3Seq& pattern,
                                const DNA3Seq::iterator& first, const int& circular);
// Over the whole target.
DNA3Seq::iterator find_sequence(const DNA3Seq& target, const DNA3Seq& pattern, const int& circular);

// The same searches base by base, without the 8-base window that the ones
// above use for patterns of 8 bases or more; they serve patterns shorter
// than a window and are the reference the windowed search must agree with.
DNA3Seq::iterator find_sequence_simple(const DNA3Seq& target, const DNA3Seq& pattern,
                                       const DNA3Seq::iterator& first,
                                       const DNA3Seq::iterator& last, const int& circular);
DNA3Seq::iterator find_sequence_simple(const DNA3Seq& target, const DNA3Seq& pattern,
                                       const DNA3Seq::iterator& first, const int& circular);
DNA3Seq::iterator find_sequence_simple(const DNA3Seq& target, const DNA3Seq& pattern,
                                       const int& circular);

#endif
