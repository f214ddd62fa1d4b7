#ifndef ORRELIN_VIEW_DRAW_GLYPH_FONT_H
#define ORRELIN_VIEW_DRAW_GLYPH_FONT_H

// The one font of the genome views: each printable ASCII character, codes 32
// to 126, is a set of filled triangles in an OpenGL display list, so text is
// ordinary geometry that scales, picks and exports like everything else.
// Units are ems; the origin of a glyph is the pen position on the baseline.

#include <string>

#include "view/genome/glyph_count.h"


// The advance of a byte in ems: the width it adds to a text; 0 for a byte
// outside 32 to 126, which has no glyph.
float glyph_advance(unsigned char c);

// Fills advance (GLYPH_COUNT entries, index = code - 32) and compiles the
// glyphs into display lists of the current context, without drawing them.
// Each list draws its glyph and then moves the pen by its advance. Afterwards
// the list base is set so that a byte of text is its own list offset; the
// bytes outside 32 to 126 run empty lists. The lists live as long as the
// context. Throws when the context has no list names left.
void build_glyph_font(float* advance);

// Width of a text in ems: the sum of the advances of its bytes.
float text_width(const float* advance, const std::string& text);

// Draws a text with the lists of build_glyph_font in the current colour: its
// pen starts at (x, y) in world units, one em measures sx across and sy up.
// The current matrix is left as it was.
void draw_text(float x, float y, float sx, float sy, const std::string& text);

#endif
