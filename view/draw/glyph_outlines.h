#ifndef ORRELIN_VIEW_DRAW_GLYPH_OUTLINES_H
#define ORRELIN_VIEW_DRAW_GLYPH_OUTLINES_H

// The triangles of the glyph font, made by tools/make_glyph_outlines and
// kept in glyph_outlines.cpp: each triangle is six floats, x and y of its
// three corners in ems, pen origin on the baseline.

#include "view/draw/glyph_font.h"

struct GlyphOutline {
    int first;  // index of its first triangle in glyph_triangles
    int count;  // number of triangles; 0 for the space
};

extern const GlyphOutline glyph_outlines[GLYPH_COUNT];
extern const float glyph_triangles[];

#endif
