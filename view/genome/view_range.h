#ifndef ORRELIN_VIEW_GENOME_VIEW_RANGE_H
#define ORRELIN_VIEW_GENOME_VIEW_RANGE_H

// The stretch of a row's sequence that its view shows. Positions in a row's
// band are counted in bases from the left edge of the view: x = 0 is the
// base `start`, and the view runs round the origin when start > end, for
// circular and linear sequences alike.

#include <cstdint>

class Genome;

struct ViewRange {
    uint32_t start;   // the base drawn at x = 0
    uint32_t end;     // the base at the view's right end
};

// From the row's centre c, half-width w and length L: start (c - w) mod L
// and end (c + w) mod L, except that a view spanning exactly the whole
// sequence (start = end) starts one base later, so that every base is drawn
// once. An empty row gives 0 and 0.
ViewRange view_range(const Genome& row);

// The base shown x bases from the left edge of the row's view (a fractional
// x falls on the base whose cell holds it), taken round the origin; 0 for
// an empty row.
uint32_t base_at_offset(const Genome& row, double x);

#endif
