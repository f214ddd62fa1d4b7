#ifndef ORRELIN_IO_GENBANK_FEATURES_H
#define ORRELIN_IO_GENBANK_FEATURES_H

// The feature table of a GenBank entry.

#include <iosfwd>

#include "model/annotation.h"

// Reads from the line after FEATURES to the first line that is not part of
// the table, which is left to be read as a header line; appends the
// annotations. Counts the lines it reads in line_count.
void read_feature_table_gbk(std::istream& in, AnnotationList& annotations);

#endif
