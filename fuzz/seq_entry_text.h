#ifndef ORRELIN_FUZZ_SEQ_ENTRY_TEXT_H
#define ORRELIN_FUZZ_SEQ_ENTRY_TEXT_H

// Well-formed NCBI Seq-entries whose content a fuzzer's bytes choose.

#include <cstddef>
#include <cstdint>
#include <string>

// The fuzzer's bytes, taken one choice at a time; 0 once they run out.
class FuzzBytes {
public:
    FuzzBytes(const uint8_t* data, size_t size) : data(data), size(size), used(0) {}

    unsigned next() { return used < size ? data[used++] : 0; }

    // A number from 0 to count - 1.
    unsigned pick(unsigned count) { return count ? next() % count : 0; }

    // A number from low to high.
    int32_t between(int32_t low, int32_t high) { return low + int32_t(pick(unsigned(high - low + 1))); }

private:
    const uint8_t* data;
    size_t size;
    size_t used;
};

// Writes one to three Seq-entries to the file, or one set (of a class that
// holds records, or of none) of such entries, in the toolkit's text or
// binary form as the bytes choose; false when the toolkit did not take one.
bool write_seq_entries(FuzzBytes& bytes, const std::string& path);

#endif
