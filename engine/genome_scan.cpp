/*
 * Maps scan positions, which run past a linear record's ends or on through a circular record's
 * origin, to the codes fed to an engine, and matches back onto the record.
 */
#include "engine/genome_scan.h"

#include <algorithm>

#include "model/packed_group.h"

GenomeScan::GenomeScan(const GenomeRecord& rec, uint32_t longest)
    : length(rec.seq.len), circular(rec.circular != 0)
{
    if (circular) {
        first = 0;
        // Length 10, longest 4: a circle scans 0 to 12, ending with the window that starts at base
        // 9; a line scans -4 to 13, four pads on each side.
        last = int64_t(length) + longest - 2;
    } else {
        first = -int64_t(longest);
        last = int64_t(length) + longest - 1;
    }
}

uint32_t GenomeScan::start_at(int64_t x) const
{
    if (circular)
        return reduce_to_circle(int32_t(x), length);
    return uint32_t(std::max<int64_t>(x, 0));
}

uint32_t GenomeScan::stop_at(int64_t x) const
{
    if (circular)
        return reduce_to_circle(int32_t(x), length);
    return uint32_t(std::min<int64_t>(x, int64_t(length) - 1));
}

uint32_t GenomeScan::span(uint32_t start, uint32_t stop) const
{
    // Start 8, stop 1, length 10 gives 4 bases: 8, 9, 0, 1.
    if (circular && stop < start)
        return length - start + stop + 1;
    return stop - start + 1;
}

unsigned char scan_code(const GenomeRecord& rec, const GenomeScan& scan, int64_t j)
{
    const int64_t length = scan.length;
    if (scan.circular)
        j = ((j % length) + length) % length;
    else if (j < 0 || j >= length)
        return SCAN_PAD;
    const unsigned code = packed_code(rec.seq.data, uint32_t(j));
    return code <= BASE_T ? (unsigned char)code : SCAN_BREAK;
}

void feed_forward(NucCruc& engine, unsigned char code)
{
    if (code == SCAN_BREAK)
        engine.target_buffer.clear();
    else
        engine.target_buffer.push_back(code == SCAN_PAD ? NucCode(NUC_GAP) : NucCode(NUC_T - code));
}

void feed_reverse(NucCruc& engine, unsigned char code)
{
    if (code == SCAN_BREAK)
        engine.target_buffer.clear();
    else
        engine.target_buffer.push_front(code == SCAN_PAD ? NucCode(NUC_GAP) : NucCode(code));
}
