#ifndef ORRELIN_IO_EMBL_READER_H
#define ORRELIN_IO_EMBL_READER_H

// The EMBL flat-file reader: one entry per call, resumable at the stored
// position of the next entry.

#include <streambuf>
#include <string>

#include "model/annotation.h"
#include "io/file_type.h"

// Reads the entry at pos (an offset of 0 or less is the start of the file)
// into rec, which comes in freshly made. Returns 1 when an entry with its
// sequence was read and laid out and more of the file follows, or when an
// entry without sequence (a CON or WGS master) ended at its own terminator;
// pos is then where the next call goes on. 0 when the file ended. rec holds
// what was read, without sequence where there was none. Failures throw their
// message texts.
int loadEMBL(GenomeRecord& rec, const std::string& path, FilePosition& pos);

// The same over the bytes of an open file, from its start.
int loadEMBL(GenomeRecord& rec, std::streambuf& file, FilePosition& pos);

#endif
