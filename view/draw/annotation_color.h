#ifndef ORRELIN_VIEW_DRAW_ANNOTATION_COLOR_H
#define ORRELIN_VIEW_DRAW_ANNOTATION_COLOR_H

#include "model/annotation.h"

class Genome;

// The colour an annotation is drawn in: the selection colour, its own or
// its type's; in an EPS export a translucent one mixed with the row's
// background in advance, as the file keeps no opacity. False for a type
// without a colour.
bool annotation_color(const Genome& row, const GeneAnnotation& annotation, float rgba[4]);

#endif
