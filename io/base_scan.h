#ifndef ORRELIN_IO_BASE_SCAN_H
#define ORRELIN_IO_BASE_SCAN_H

// The bases of a flat file's sequence section, read in large blocks and
// packed straight into the sequence.

#include <cstdint>
#include <iosfwd>

#include "model/sequence.h"

// How many bases of each code (A, C, G, T, other letter, gap) were read.
struct BaseTally {
    uint64_t code[6] = {0, 0, 0, 0, 0, 0};
    uint64_t total() const;
};

// Counts the bases from the stream's position up to the first '/', which
// ends the section: each letter is a base (A, C, G, T in either case, any
// other letter N), '-' is a gap, and every other character is passed over.
// On success the stream is left at the byte before the '/'. Returns false
// when the stream ends first, or when a line starts with next_entry (the
// section has lost its terminator and the next entry has begun); next_entry
// may be null.
bool count_bases(std::istream& in, BaseTally& tally, const char* next_entry);

// Reads the same bases into the sequence from its start; those beyond its
// length are only counted. bases is how many there were; line_ends is how
// many line ends the stream has moved past, which is -1 when it is left on
// the line end that came before the section.
bool scan_bases(std::istream& in, DNA3Seq& seq, uint64_t& bases, int64_t& line_ends, const char* next_entry);

#endif
