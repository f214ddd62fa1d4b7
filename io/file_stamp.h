#ifndef ORRELIN_IO_FILE_STAMP_H
#define ORRELIN_IO_FILE_STAMP_H

// What tells that a file is no longer the one read before: another file
// put in its place, or the same one written again.

#include <cstdint>
#include <string>

struct FileStamp {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = -1;
    int64_t modified_ns = 0;
    int64_t changed_ns = 0;

    // The stamp of the file at the path now; that of no file (size -1)
    // when it cannot be found.
    static FileStamp of(const std::string& path);
};

bool operator==(const FileStamp& a, const FileStamp& b);

#endif
