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

// Where reading of the next record begins: a byte offset, 0 being the start
// of the file, and how many of the records that the NCBI Seq-entry at that
// offset holds were read already (a set of records is one Seq-entry). The
// flat-file readers carry the conversion state along untouched and set the
// position from their stream, which counts no records.
struct FilePosition : std::streampos {
    FilePosition(std::streamoff offset = 0, unsigned records_read = 0)
        : std::streampos(offset), records_read(records_read)
    {
    }
    FilePosition(std::streampos position) : std::streampos(position), records_read(0) {}

    unsigned records_read;
};

inline bool operator==(const FilePosition& a, const FilePosition& b)
{
    return std::streamoff(a) == std::streamoff(b) && a.records_read == b.records_read;
}

inline bool operator!=(const FilePosition& a, const FilePosition& b)
{
    return !(a == b);
}

// The FileType of the file at path; FILE_UNKNOWN when it cannot be opened or
// nothing in its first 512 bytes tells. Never throws.
int guess_file_type(const std::string& path);

#endif
