#ifndef ORRELIN_IO_FILE_TYPE_H
#define ORRELIN_IO_FILE_TYPE_H

// The kinds of file the program reads, found from a file's first bytes, and
// the place in a multi-record file where the next record starts.

#include <ios>
#include <string>

enum FileType {
    FILE_UNKNOWN = -1,
    FILE_ASN1 = 0,
    FILE_FASTA = 1,
    FILE_GENBANK = 2,
    FILE_EMBL = 3,
    FILE_PTT = 4
};

// Where reading of the next record begins; an offset of 0 is the start of
// the file. The readers carry the conversion state along untouched.
typedef std::streampos FilePosition;

// The FileType of the file at path; FILE_UNKNOWN when it cannot be opened or
// nothing in its first 512 bytes tells. Never throws.
int guess_file_type(const std::string& path);

#endif
