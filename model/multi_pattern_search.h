#ifndef ORRELIN_MODEL_MULTI_PATTERN_SEARCH_H
#define ORRELIN_MODEL_MULTI_PATTERN_SEARCH_H

// Searches for several patterns in one pass over a linear target.

#include <list>
#include <vector>

#include "model/dna2seq.h"
#include "model/sequence.h"

// A match of either pattern. When both fill a window (8 bases on a
// three-bit target, 4 on a two-bit one) the earliest match of either is
// found, a at a start before b; otherwise a is sought first over the whole
// target and b only when a does not occur, so a later match of a wins.
DNA3Seq::iterator find_either_sequence(const DNA3Seq& target, const DNA3Seq& a, const DNA3Seq& b);
DNA3Seq::iterator find_either_sequence(const DNA3Seq& target, const DNA2Seq& a, const DNA2Seq& b);
DNA2Seq::iterator find_either_sequence(const DNA2Seq& target, const DNA2Seq& a, const DNA2Seq& b);
DNA2Seq::iterator find_either_sequence(const DNA2Seq& target, const DNA3Seq& a, const DNA3Seq& b);

// Appends one entry to `found` for every occurrence of every pattern (its
// index in the vector, or its address in the list) and returns how many it
// appended; `found` is not cleared. When every pattern fills a window the
// entries come in the order of the target, else pattern by pattern.
int count_sequence_matches(const DNA3Seq& target, const std::vector<DNA3Seq>& patterns,
                           std::list<unsigned>& found);
int count_sequence_matches(const DNA3Seq& target, const std::list<DNA3Seq>& patterns,
                           std::list<const DNA3Seq*>& found);
int count_sequence_matches(const DNA2Seq& target, const std::vector<DNA2Seq>& patterns,
                           std::list<unsigned>& found);
int count_sequence_matches(const DNA2Seq& target, const std::list<DNA2Seq>& patterns,
                           std::list<const DNA2Seq*>& found);

#endif
