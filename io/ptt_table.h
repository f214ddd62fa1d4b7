#ifndef ORRELIN_IO_PTT_TABLE_H
#define ORRELIN_IO_PTT_TABLE_H

// NCBI protein tables (PTT): a title, a count, a column header, then one
// protein a line with location, strand, length, GI, gene, synonym, COG code,
// COG identifier and product. They carry no sequence: the program reads them
// to add annotations to loaded genomes, and writes them for one genome.

#include <iosfwd>
#include <list>
#include <string>

#include "model/annotation.h"

// Fills an empty record with one annotation per table line, laid out
// gene-centric without intergenic spaces; the record gets no sequence.
// Returns 1. Throws
// the message of the first malformed line after the first record line.
int load_ptt(GenomeRecord& record, const std::string& path);

// The same over the lines of an open stream, from its position.
int load_ptt(GenomeRecord& record, std::istream& in);

// Whether the line begins with a location: digits, "..", digits, with
// optional white space around the dots.
int is_ptt_record(const std::string& line);

// Reads one table line into the annotation, which starts over as a new one.
// Returns 0 for a line of white space alone, 1 for a record; throws a
// message beginning "PTT: " that names where the line breaks off. The type
// is CDS for a line with a GI or a gene name, else GENE with a synonym,
// else USER. A stop below the start runs through the origin.
int parse_ptt_record(GeneAnnotation& annotation, const std::string& line);

// The table of the record's annotations of the chosen types, in list order.
// Empty columns are written "-", the product included, so that the table
// reads back. Throws "Export annotation out of bounds!" for a chosen value
// that is no annotation type, before anything is written.
void write_ptt(const GenomeRecord& record, std::ostream& out, const std::list<int>& types);

#endif
