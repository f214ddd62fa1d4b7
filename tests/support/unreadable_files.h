#ifndef ORRELIN_TESTS_UNREADABLE_FILES_H
#define ORRELIN_TESTS_UNREADABLE_FILES_H

// Files in which no reader finds a genome, though each is taken for a kind
// that has one: 64 KiB of random bytes (from a fixed seed), a binary ASN.1
// entry cut at its half and after 37 bytes, and a FASTA file of one 200 kB
// header line without sequence.

#include <string>
#include <vector>

#include "tests/support/temp_file.h"

struct UnreadableFile {
    const char* what;
    std::string path;
};

// Writes the files into the folder, each under a name of its own.
std::vector<UnreadableFile> write_unreadable_files(const TempDir& dir);

#endif
