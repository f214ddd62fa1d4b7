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

// The feature of one annotation, by its type; seq is the record's sequence,
// which a CDS's translation is read from.
void write_gbk(const GeneAnnotation& annotation, std::ostream& out, const DNA3Seq& seq);

// The annotation's location, 1-based: a range, a join of its pieces, inside
// complement() on the complement strand. A range past the end of a sequence
// of the given length is written through the origin instead.
void write_gbk_location(const GeneAnnotation& annotation, std::ostream& out, uint32_t length);

// One qualifier line "/key=value" after the 21-column indent, the value
// quoted when quote is not 0 (inner quotes doubled). With wrap not 0 the
// text is word-wrapped at 57 columns, a word too long for a line standing
// alone on it; otherwise it is cut every 58 characters.
void write_gbk_qualifier(std::ostream& out, const std::string& key, const std::string& value, const int& quote,
                         const int& wrap);

// Decimal text of a number, as a stream with default settings writes it.
std::string number_text(long value);

#endif
