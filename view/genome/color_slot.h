#ifndef ORRELIN_VIEW_GENOME_COLOR_SLOT_H
#define ORRELIN_VIEW_GENOME_COLOR_SLOT_H

// The numbers by which the colour commands address a row's colours. CUSTOM
// is no colour of the row: it stands for the own colour of each selected
// annotation.

#include <cstdint>

enum class ColorSlot : int32_t {
    SELECTION = 0,
    BACKGROUND = 1,
    TEXT = 2,
    GENE = 3,
    PSEUDO_GENE = 4,
    CDS = 5,
    ANNOTATION = 6,
    PRIMER = 7,
    RNA = 8,
    INTERGENIC = 9,
    MINUS_STRAND_SELECTION = 10,
    PLUS_STRAND_SELECTION = 11,
    USER = 12,
    CUSTOM = 13
};

// Slots 0 to 12 are colours the row keeps.
const int ROW_COLOR_COUNT = 13;

#endif
