#ifndef ORRELIN_MODEL_LOCATION_TEXT_H
#define ORRELIN_MODEL_LOCATION_TEXT_H

// Feature locations as text: as the flat files write them (1-based bases,
// complement, join and order, spread over as many lines as it takes) and as
// the annotation editor shows them (0-based pieces "a..b" separated by
// commas).

#include <cstdint>
#include <iosfwd>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "model/annotation.h"

// Lines read so far from the flat file being parsed, for the line numbers of
// its messages. Every flat-file reader sets it to 1 when it starts reading a
// file from its beginning; read_range counts the lines it reads itself.
extern unsigned long line_count;

// The message followed by " : line #" and line_count. The text lives in a
// buffer that the next call overwrites; a message too long for it is cut so
// that the line number always stands at the end.
const char* line_error(const char* message);

// The decimal value of the digits (most significant first), which it
// empties. False when there are no digits or the value does not fit in 32
// bits.
bool digits_to_int(std::list<int>& digits, uint32_t& value);

// What a location says beyond its range, pieces and strand.
struct LocationDetail {
    std::vector<WalkPiece> walk;   // every piece in the order the location walks it, on its strand
    int32_t partial_ends = 0;      // PartialEnd bits
    bool far_pieces = false;       // pieces on other sequences were passed over
};

// Reads a feature location that starts at the stream's position and runs
// over as many lines as its parentheses need; consumes those whole lines.
// Fills the 0-based first and last base and, for a join or order, its pieces
// in ascending order (segments must come in empty), and the detail. Returns
// 1 for a complement (also a join of pieces that all lie on the
// complement strand), else 0. Throws the texts of line_error.
int read_range(std::istream& in, std::pair<uint32_t, uint32_t>& range, std::list<Segment>& segments,
               LocationDetail& detail);

// The annotation editor's range text: pieces "a..b" of 0-based bases,
// separated by commas and white space. Replaces the annotation's start, stop
// and pieces; a failure leaves start and stop as they were and no pieces.
// Other pieces than the annotation had make it one edited in the program
// (GeneAnnotation::forget_file_location).
void parse_range(GeneAnnotation& annotation, const std::string& text);

// The text that parse_range reads back.
std::string format_range(const GeneAnnotation& annotation);

#endif
