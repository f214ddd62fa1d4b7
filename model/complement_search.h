#ifndef ORRELIN_MODEL_COMPLEMENT_SEARCH_H
#define ORRELIN_MODEL_COMPLEMENT_SEARCH_H

// Search of a pattern on the complement strand of a linear target: the
// pattern is matched against the target's reverse complement, read from its
// last base down (A and T, C and G swap; N and a gap read as N). The result
// stands at the match's first base on that strand, the highest target index
// of the matched stretch; the complement end when nothing matches.

#include "model/dna2seq.h"
#include "model/sequence.h"

DNA3Seq::complement_iterator find_complement_sequence(const DNA3Seq& target, const DNA3Seq& pattern);
DNA3Seq::complement_iterator find_complement_sequence(const DNA3Seq& target, const DNA2Seq& pattern);
DNA2Seq::complement_iterator find_complement_sequence(const DNA2Seq& target, const DNA2Seq& pattern);
DNA2Seq::complement_iterator find_complement_sequence(const DNA2Seq& target, const DNA3Seq& pattern);

// The same base by base, without the window.
DNA3Seq::complement_iterator find_complement_sequence_simple(const DNA3Seq& target,
                                                             const DNA3Seq& pattern);
DNA3Seq::complement_iterator find_complement_sequence_simple(const DNA3Seq& target,
                                                             const DNA2Seq& pattern);
DNA2Seq::complement_iterator find_complement_sequence_simple(const DNA2Seq& target,
                                                             const DNA2Seq& pattern);
DNA2Seq::complement_iterator find_complement_sequence_simple(const DNA2Seq& target,
                                                             const DNA3Seq& pattern);

#endif
