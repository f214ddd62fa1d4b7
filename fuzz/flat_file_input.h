#ifndef ORRELIN_FUZZ_FLAT_FILE_INPUT_H
#define ORRELIN_FUZZ_FLAT_FILE_INPUT_H

// Runs a flat-file reader over a fuzzer's input the way the genome view
// reads a file: record after record while the reader says more follow,
// passing over those without sequence. A thrown message is the reader's
// answer to bad input and ends the file; a crash, a sanitizer report, a
// hang or a reader that does not move on is what the fuzzer looks for.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "model/annotation.h"
#include "io/file_type.h"
#include "model/ncbi_toolkit.h"
#include "tests/support/genbank_read_back.h"

// Longer runs of records than this mean the reader does not move on.
const int MOST_RECORDS = 10000;

template <class Reader, class EachRecord>
void read_records(const uint8_t* data, size_t size, Reader read, EachRecord each)
{
    static const bool ready = (init_ncbi_toolkit(), true);
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);
    FilePosition pos = 0;
    for (int records = 0; records < MOST_RECORDS; ++records) {
        GenomeRecord rec;
        std::stringbuf file(text);
        const FilePosition before = pos;
        int more = 0;
        try {
            more = read(rec, file, pos);
        } catch (const char*) {
            return;
        }
        if (rec.seq.len > 0)
            each(rec);
        if (!more)
            return;
        if (std::streamoff(pos) <= std::streamoff(before))
            __builtin_trap();
    }
    __builtin_trap();
}

// Every record read is written as GenBank and must read back as it was.
inline void expect_read_back(const GenomeRecord& rec)
{
    const ReadBack back = genbank_read_back(rec);
    if (!back.fault.empty()) {
        std::fprintf(stderr, "written record does not read back: %s\n", back.fault.c_str());
        std::abort();
    }
}

#endif
