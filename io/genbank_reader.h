#ifndef ORRELIN_IO_GENBANK_READER_H
#define ORRELIN_IO_GENBANK_READER_H

// The GenBank flat-file reader: one entry per call, resumable at the stored
// position of the next entry.

#include <streambuf>
#include <string>

#include "model/annotation.h"
#include "io/file_type.h"

// Reads the entry at pos (an offset of 0 or less is the start of the file)
// into rec, which comes in freshly made. Returns 1 when an entry with its
// sequence was read and laid out, or when an entry without sequence (a CON,
// WGS or TSA master) ended at its own terminator; pos is then where the next
// call goes on. 0 when the file ended before a sequence. rec holds what was
// read, without sequence where there was none. Failures throw their message
// texts.
int loadGBK(GenomeRecord& rec, const std::string& path, FilePosition& pos);

// The same over the bytes of an open file, from its start.
int loadGBK(GenomeRecord& rec, std::streambuf& file, FilePosition& pos);

#endif
