#ifndef ORRELIN_VIEW_DRAW_ROW_LABELS_H
#define ORRELIN_VIEW_DRAW_ROW_LABELS_H

// The two text lines of a row: the description of its last selected
// annotation at the foot, and its name and view range at the head.

#include <cstdint>
#include <string>

#include "model/annotation.h"

class Genome;

// Type, name, identifier, 0-based range ("[start..stop]", or "(start..stop)"
// on the complement strand, a stop past the sequence's end less its length),
// product, EC number and, for a primer, its Tm and %G+C.
std::string selection_label_text(const GeneAnnotation& annotation, uint32_t seq_length);

// Organism, "(" identifier ")" and the view's first and last base, in
// parentheses for a reverse-complemented record.
std::string name_label_text(const Genome& row);

#endif
