#ifndef ORRELIN_IO_EMBL_FEATURES_H
#define ORRELIN_IO_EMBL_FEATURES_H

// The feature table of an EMBL entry.

#include <iosfwd>

#include "model/annotation.h"

// Reads the FT lines from the stream's position (the start of the first
// feature line, or the line after FH) to the end of the table: an XX line,
// which it consumes, or the SQ line or terminator, which it leaves. Appends
// the annotations.
void read_feature_table_embl(std::istream& in, AnnotationList& annotations);

#endif
