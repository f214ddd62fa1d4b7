/*
 * Tests whether a base lies in a circular range that may wrap, after reducing all three values
 * onto the circle.
 */
#include "view/draw/circular_between.h"

#include "model/annotation.h"

int circular_between(uint32_t x, uint32_t a, uint32_t b, const uint32_t& length)
{
    x = reduce_to_circle(int32_t(x), length);
    a = reduce_to_circle(int32_t(a), length);
    b = reduce_to_circle(int32_t(b), length);
    if (a <= b)
        return a <= x && x <= b ? 1 : 0;
    // For a 900 .. 100 range on 1000 bases, 950 and 50 are inside and 500 is outside.
    return x >= a || x <= b ? 1 : 0;
}
