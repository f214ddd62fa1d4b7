#ifndef ORRELIN_VIEW_GENOME_GLYPH_COUNT_H
#define ORRELIN_VIEW_GENOME_GLYPH_COUNT_H

// Number of glyphs of the views' font: printable ASCII, codes 32 to 126. The
// page keeps one advance width for each; the font draws one list for each.
constexpr int GLYPH_COUNT = 95;

#endif
