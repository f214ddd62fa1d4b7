#ifndef ORRELIN_IO_ASN_READER_H
#define ORRELIN_IO_ASN_READER_H

// NCBI ASN.1 Seq-entry files, text or binary, of one or more records.

#include <string>

#include "model/annotation.h"
#include "io/file_type.h"

// The toolkit's open mode for the file: "rb" when any of its first 15
// bytes has the high bit set, else "r".
std::string GetAsnFileType(const std::string& path);

// Reads the Seq-entry that starts at the position into the record and moves
// the position past it. Returns 1 when a record was read, 0 when none
// follows (the record is then untouched).
int loadASN(GenomeRecord& record, const std::string& path, FilePosition& position);

#endif
