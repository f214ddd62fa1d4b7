#ifndef ORRELIN_VIEW_DRAW_CIRCULAR_BETWEEN_H
#define ORRELIN_VIEW_DRAW_CIRCULAR_BETWEEN_H

#include <cstdint>

// 1 when base x lies in the range a .. b (both included) of a circular
// sequence of that length, the range running through the origin when b is
// below a; else 0. The three values are first brought onto the circle, a
// value negative as a signed number counting back from the length.
int circular_between(uint32_t x, uint32_t a, uint32_t b, const uint32_t& length);

#endif
