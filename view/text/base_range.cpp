/*
 * Range arithmetic on a circular sequence: forward distances taken modulo the length, the shorter
 * stretch between two bases, an annotation's span, and membership.
 */
#include "view/text/base_range.h"

namespace {

// Bases from x forward to y, 0 to length - 1.
uint32_t forward_distance(uint32_t x, uint32_t y, uint32_t length)
{
    // The sum is taken in 64 bits so that y + length cannot overflow. For example, length 100, x
    // 90 and y 5 give (5 + 100 - 90) % 100 = 15.
    return uint32_t((uint64_t(y % length) + length - x % length) % length);
}

} // namespace

BaseRange range_between(uint32_t first, uint32_t second, uint32_t length)
{
    BaseRange range = {first, second, 0};
    if (forward_distance(first, second, length) > forward_distance(second, first, length))
        range = {second, first, 0};
    range.count = forward_distance(range.start, range.stop, length) + 1;
    return range;
}

BaseRange span_of(const GeneAnnotation& annotation, uint32_t length)
{
    return {annotation.gene_start, annotation.gene_stop,
            forward_distance(annotation.gene_start, annotation.gene_stop, length) + 1};
}

bool range_holds(const BaseRange& range, uint32_t base, uint32_t length)
{
    const uint32_t start = range.start % length, stop = range.stop % length, x = base % length;
    if (start <= stop)
        return start <= x && x <= stop;
    // For a range through the origin, the base lies in it when it is at or past the start, or at
    // or before the stop.
    return x >= start || x <= stop;
}
