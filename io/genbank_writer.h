#ifndef ORRELIN_IO_GENBANK_WRITER_H
#define ORRELIN_IO_GENBANK_WRITER_H

// The GenBank flat-file writer: one record as one entry, in a form that the
// GenBank reader takes back.

#include <iosfwd>
#include <list>
#include <string>

#include "model/annotation.h"

// Writes the record as one entry with a feature for each annotation whose
// type is among types (AnnotationType values). A type above 8 throws
// "Export annotation out of bounds!" before anything is written.
void write_genbank(const GenomeRecord& rec, std::ostream& out, const std::list<int>& types);

// The feature of one annotation, by its type; the record gives the
// sequence, which a CDS's translation is read from, and the topology.
void write_gbk(const GeneAnnotation& annotation, std::ostream& out, const GenomeRecord& rec);

// The annotation's location, 1-based, as it goes after the feature key (in
// column 22): a range, a join of its pieces, inside complement() on the
// complement strand; the pieces in the order and on the strands its file
// walked them (complement() around each piece of a walk on both strands),
// its partial ends marked '<' and '>'. A stop past the end of a sequence of the given length
// is taken round the circle; on a circular sequence a range through the
// origin is written as the join of its two pieces. A location too long for
// one line is broken after a comma and goes on in column 22.
void write_gbk_location(const GeneAnnotation& annotation, std::ostream& out, uint32_t length, int circular);

// The LOCUS line: the name from column 13, the length ending in column 40
// (a name longer than 16 characters pushes it right, keeping one blank),
// the molecule type from column 48, the topology from column 56, the
// division (unknown) from column 65 and a date from column 69.
std::string locus_line(const std::string& name, uint32_t length, int circular);

// One qualifier line "/key=value" after the 21-column indent, the value
// quoted when quote is not 0 (inner quotes doubled). With wrap not 0 the
// text is word-wrapped at 57 columns, a word too long for a line standing
// alone on it; otherwise it is cut every 58 characters.
void write_gbk_qualifier(std::ostream& out, const std::string& key, const std::string& value, const int& quote,
                         const int& wrap);

// Decimal text of a number, as a stream with default settings writes it.
std::string number_text(long value);

#endif
