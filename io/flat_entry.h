#ifndef ORRELIN_IO_FLAT_ENTRY_H
#define ORRELIN_IO_FLAT_ENTRY_H

// What the GenBank and EMBL readers do alike at the edges of an entry: where
// the next entry starts, and the end of an entry whose sequence was read.

#include <cstdint>
#include <iosfwd>
#include <string>

#include "model/annotation.h"
#include "io/file_type.h"

// An entry ends where its sequence's terminator "//" starts; the stored
// position is the byte before it. A call that resumes there passes over that
// byte and the terminator's line, and returns how many lines it passed.
int skip_terminator(std::istream& in);

// Where the next call resumes after an entry without sequence, which ends at
// the terminator line whose first field was just read: a byte inside that
// line, so that the next call passes over the rest of it. Never offset 0,
// which would read the file from its start again.
FilePosition terminator_line(std::istream& in, const std::string& field);

// The longest sequence a record can hold.
const uint64_t MAX_SEQUENCE_LENGTH = 0x7FFFFFFF;

// Base counts of a record: A, C, G, T and everything else.
struct Composition {
    uint64_t a, c, g, t, other;
    uint64_t total() const;
};

// Sets the record's composition fractions: each count divided by the
// length given, or by the total of the counts when none is given. A
// divisor of 0 leaves them.
void set_composition(GenomeRecord& rec, const Composition& counts, uint64_t length = 0);

// Checks the annotations against the sequence just read, lays the record
// out with intergenic spaces and stores where the next entry begins.
void finish_entry(GenomeRecord& rec, std::istream& in, FilePosition& pos);

#endif
