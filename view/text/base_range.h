#ifndef ORRELIN_VIEW_TEXT_BASE_RANGE_H
#define ORRELIN_VIEW_TEXT_BASE_RANGE_H

// A stretch of a circular sequence, running forward from its start to its
// stop, through the origin when the stop is below the start.

#include <cstdint>

#include "model/annotation.h"

struct BaseRange {
    uint32_t start;
    uint32_t stop;
    uint32_t count;   // bases from start to stop, both included
};

// The shorter way round between two bases of a sequence of that length
// (not 0); at equal distances the bases keep their order.
BaseRange range_between(uint32_t first, uint32_t second, uint32_t length);

// The annotation's own span, start to stop.
BaseRange span_of(const GeneAnnotation& annotation, uint32_t length);

// Whether the base lies in the range, taken on the circle.
bool range_holds(const BaseRange& range, uint32_t base, uint32_t length);

#endif
