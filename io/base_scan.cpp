#include "io/base_scan.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <istream>
#include <vector>

#include "model/packed_group.h"

namespace {

const unsigned char NOT_A_BASE = 6;

const std::array<unsigned char, 256>& base_codes()
{
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t;
        t.fill(NOT_A_BASE);
        for (int c = 'A'; c <= 'Z'; ++c)
            t[c] = t[c + 'a' - 'A'] = BASE_N;
        const char* acgt = "ACGT";
        for (int i = 0; i < 4; ++i)
            t[(unsigned char)acgt[i]] = t[(unsigned char)(acgt[i] + 'a' - 'A')] = (unsigned char)i;
        t['-'] = BASE_GAP;
        return t;
    }();
    return table;
}

// Follows next_entry over the starts of the lines in [p, end); match is how
// much of it the current line has begun with, or -1 when the line has moved
// past it. True when a whole line start matches.
bool next_entry_begins(const char* p, const char* end, const char* next_entry, size_t length, long& match)
{
    for (;;) {
        while (match >= 0 && size_t(match) < length && p < end) {
            if (*p++ != next_entry[match])
                match = -1;
            else
                ++match;
        }
        if (match >= 0 && size_t(match) == length)
            return true;
        const void* line_end = std::memchr(p, '\n', size_t(end - p));
        if (!line_end)
            return false;
        p = static_cast<const char*>(line_end) + 1;
        match = 0;
    }
}

// Hands the section to take() block by block, up to the first '/', and
// leaves the stream at the byte before it; false as count_bases says.
template <class Take> bool for_each_block(std::istream& in, const char* next_entry, Take take)
{
    const size_t marker_length = next_entry ? std::strlen(next_entry) : 0;
    long match = 0;   // the scan starts at the start of a line
    std::vector<char> block(1 << 16);
    in.clear();
    const std::streamoff start = in.tellg();
    std::streamoff consumed = 0;
    for (;;) {
        const std::streamsize n = in.rdbuf()->sgetn(block.data(), std::streamsize(block.size()));
        if (n <= 0)
            return false;
        const char* begin = block.data();
        const char* slash = static_cast<const char*>(std::memchr(begin, '/', size_t(n)));
        const char* end = slash ? slash : begin + n;
        if (marker_length && next_entry_begins(begin, end, next_entry, marker_length, match))
            return false;
        take(begin, end);
        if (slash) {
            in.clear();
            in.seekg(start + consumed + (slash - begin) - 1);
            return true;
        }
        consumed += n;
    }
}

} // namespace

uint64_t BaseTally::total() const
{
    uint64_t sum = 0;
    for (uint64_t n : code)
        sum += n;
    return sum;
}

bool count_bases(std::istream& in, BaseTally& tally, const char* next_entry)
{
    uint64_t counts[256] = {};
    const bool ended = for_each_block(in, next_entry, [&](const char* p, const char* end) {
        for (; p < end; ++p)
            ++counts[(unsigned char)*p];
    });
    const auto& codes = base_codes();
    for (int c = 0; c < 256; ++c)
        if (codes[c] != NOT_A_BASE)
            tally.code[codes[c]] += counts[c];
    return ended;
}

bool scan_bases(std::istream& in, DNA3Seq& seq, uint64_t& bases, int64_t& line_ends, const char* next_entry)
{
    const auto& codes = base_codes();
    // Kept in locals: the bytes stored into the sequence could otherwise
    // alias them and slow the loop down.
    unsigned char* data = seq.data;
    const uint64_t room = seq.len;
    uint64_t written = 0;
    uint64_t total = 0;
    uint32_t group = 0;
    int64_t lines = 0;
    const bool ended = for_each_block(in, next_entry, [&](const char* p, const char* end) {
        // Apart from the packing loop, which keeps its one branch.
        lines += std::count(p, end, '\n');
        for (; p < end; ++p) {
            const unsigned k = codes[(unsigned char)*p];
            if (k == NOT_A_BASE)
                continue;
            ++total;
            if (written < room) {
                group = (group << 3) | k;
                if ((++written & 7) == 0) {
                    store_group(data + (written / 8 - 1) * 3, group);
                    group = 0;
                }
            }
        }
    });
    // The last group's places past the bases keep their pad codes.
    const unsigned slots = unsigned(written & 7);
    if (slots) {
        const unsigned shift = 3 * (8 - slots);
        store_group(data + (written / 8) * 3, (group << shift) | (PAD_GROUP & ((1u << shift) - 1)));
    }
    bases = total;
    // The stream stands on the byte before the '/', not yet read.
    if (ended && in.peek() == '\n')
        --lines;
    line_ends = lines;
    return ended;
}
