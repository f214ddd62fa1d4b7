#ifndef ORRELIN_MODEL_TWO_BIT_SEARCH_H
#define ORRELIN_MODEL_TWO_BIT_SEARCH_H

// The forward pattern searches where the target or the pattern is a two-bit
// sequence. They match as the three-bit searches do, on a linear target:
// a match lies wholly within the range. A two-bit target is scanned with a
// window of 4 bases (one byte) for patterns of 4 bases or more; a pattern
// that holds N or a gap never matches it.

#include "model/dna2seq.h"
#include "model/sequence.h"

DNA2Seq::iterator find_sequence_range(const DNA2Seq& target, const DNA2Seq& pattern,
                                      const DNA2Seq::iterator& first,
                                      const DNA2Seq::iterator& last);
DNA2Seq::iterator find_sequence(const DNA2Seq& target, const DNA2Seq& pattern,
                                const DNA2Seq::iterator& first);
DNA2Seq::iterator find_sequence(const DNA2Seq& target, const DNA2Seq& pattern);
DNA3Seq::iterator find_sequence(const DNA3Seq& target, const DNA2Seq& pattern);
DNA2Seq::iterator find_sequence(const DNA2Seq& target, const DNA3Seq& pattern);

// The same base by base, without the window.
DNA2Seq::iterator find_sequence_simple(const DNA2Seq& target, const DNA2Seq& pattern,
                                       const DNA2Seq::iterator& first,
                                       const DNA2Seq::iterator& last);
DNA2Seq::iterator find_sequence_simple(const DNA2Seq& target, const DNA2Seq& pattern,
                                       const DNA2Seq::iterator& first);
DNA2Seq::iterator find_sequence_simple(const DNA2Seq& target, const DNA2Seq& pattern);
DNA3Seq::iterator find_sequence_simple(const DNA3Seq& target, const DNA2Seq& pattern);
DNA2Seq::iterator find_sequence_simple(const DNA2Seq& target, const DNA3Seq& pattern);

#endif
