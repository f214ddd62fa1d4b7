#ifndef ORRELIN_ENGINE_GENOME_SCAN_H
#define ORRELIN_ENGINE_GENOME_SCAN_H

// How the oligo searches walk a genome record through two engines: the scan
// positions, the code each position feeds, and positions brought back onto
// the record. A linear record is padded with gaps on both sides, so windows
// that hang over an end are tested too; a circular one is read on through
// the origin, so windows that span it are tested.

#include <cstdint>

#include "model/annotation.h"
#include "engine/nuc_cruc.h"

// What a scan position holds: a base A, C, G or T as its BaseCode, padding
// beside a linear sequence, or anything else, which breaks every window
// that holds it.
const unsigned char SCAN_PAD = 4;
const unsigned char SCAN_BREAK = 5;

struct GenomeScan {
    uint32_t length;
    bool circular;
    int64_t first;   // the scan positions, inclusive
    int64_t last;

    // longest: the longest oligo of the search.
    GenomeScan(const GenomeRecord& rec, uint32_t longest);

    // The last scan position at which a window of n bases is tested. On a
    // circle that is the window that starts at the last base, so every
    // window start is tested once, whatever the oligo's length.
    int64_t last_window_end(uint32_t n) const
    {
        return circular ? int64_t(length) + n - 2 : last;
    }

    // Whether positions from to to are all bases of the record, no padding.
    bool within(int64_t from, int64_t to) const
    {
        return circular || (from >= 0 && to < int64_t(length));
    }

    // A match's first and last base on the record: onto the circle, or
    // clamped into a linear sequence.
    uint32_t start_at(int64_t x) const;
    uint32_t stop_at(int64_t x) const;

    // Bases from start to stop, ends included: on a circle the way round
    // from start to stop.
    uint32_t span(uint32_t start, uint32_t stop) const;
};

// The code at scan position j, which may lie anywhere: the plain way, one
// position at a time.
unsigned char scan_code(const GenomeRecord& rec, const GenomeScan& scan, int64_t j);

// One scan code fed to an engine's target ring. A forward feed appends the
// complement, so the oligo reads as the top strand; a reverse feed prepends
// the base itself, so the oligo reads as the complement strand. A break
// empties the ring.
void feed_forward(NucCruc& engine, unsigned char code);
void feed_reverse(NucCruc& engine, unsigned char code);

#endif
