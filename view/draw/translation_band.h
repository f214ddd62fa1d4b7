#ifndef ORRELIN_VIEW_DRAW_TRANSLATION_BAND_H
#define ORRELIN_VIEW_DRAW_TRANSLATION_BAND_H

// Where the band from the translation buffer's first base to the base
// under the cursor lies across a row: it takes the shorter way around the
// circle (from the first base on a tie) and is cut to the row's view.

#include <cstdint>

class Genome;

struct BandSpan {
    float x0;
    float x1;
};

BandSpan translation_band(const Genome& row, uint32_t first, uint32_t cursor);

#endif
