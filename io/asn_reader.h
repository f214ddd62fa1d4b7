#ifndef ORRELIN_IO_ASN_READER_H
#define ORRELIN_IO_ASN_READER_H

// NCBI ASN.1 Seq-entry files, text or binary, of one or more records: one
// after the other, or held in one Seq-entry that is a set of records.

#include <string>

#include "model/annotation.h"
#include "io/file_type.h"

// The toolkit's open mode for the file: "rb" when any of its first 15
// bytes has the high bit set, else "r".
std::string GetAsnFileType(const std::string& path);

// Reads the next record of the Seq-entry that starts at the position into
// the record and moves the position past that record: to the next record of
// the same entry, or past the entry after its last. The position moves on
// before the record is imported, so it has also passed a record whose
// import throws. Returns 1 when a record was read, 0 when none follows (the
// record is then untouched).
//
// A file is tried in a child process once, from the first entry read on,
// and an entry of several records is parsed once for all of them: both are
// kept from one call to the next while the file is unchanged. The entry is
// let go once the position passes it or another file or entry is read, and
// both when forget_parsed_file is called.
int loadASN(GenomeRecord& record, const std::string& path, FilePosition& position);

// Lets go of what loadASN keeps between calls: a load calls this when it
// ends, whether or not it read the file to its end.
void forget_parsed_file();

#endif
