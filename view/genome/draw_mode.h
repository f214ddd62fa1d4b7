#ifndef ORRELIN_VIEW_GENOME_DRAW_MODE_H
#define ORRELIN_VIEW_GENOME_DRAW_MODE_H

// How a page and its rows draw, chosen by the page's zoom alone: base
// letters close up, every annotation in its lane further out, and only the
// gene track when a row shows more than the annotations could be told apart.

#include <cstdint>

enum DrawMode : uint8_t {
    BASES = 0,         // half-width up to 70 bases
    ANNOTATIONS = 1,   // 71 to 15000
    GENE_TRACK = 2     // above 15000
};

#endif
