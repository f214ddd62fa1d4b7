#ifndef ORRELIN_VIEW_INPUT_NEAREST_HIT_H
#define ORRELIN_VIEW_INPUT_NEAREST_HIT_H

#include <GL/gl.h>

// The name of the nearest hit among the hit records of a selection pass
// (each: name count, smallest and largest depth, names); of equal depths
// the last record wins. 1 and the name, or 0 without hits. Throws "WARNING:
// select buffer overflow!" for a negative count and "Selection buffer
// underflow -> match not found!" when no record names anything.
int nearest_hit(const int& hits, const GLuint* records, GLuint& name);

#endif
