#ifndef ORRELIN_VIEW_DRAW_ARROW_SHAPES_H
#define ORRELIN_VIEW_DRAW_ARROW_SHAPES_H

// The shapes of annotations: a plain block for an intergenic space, and an
// arrow pointing along the strand for everything else, whose joined form
// shows its segments full height and the gaps between them as a thin band.
// The outline is computed into a shape first and emitted afterwards, with
// the label that fills the arrow's body.

#include <cstdint>
#include <string>
#include <vector>

#include "model/annotation.h"

class Genome;

struct ShapePolygon {
    int count;   // 3 to 5 corners, convex
    float x[5];
    float y[5];
};

struct AnnotationShape {
    std::vector<ShapePolygon> polygons;   // in drawing order
    bool has_label_body = false;          // a block has none
    float label_x = 0, label_width = 0, label_baseline = 0, label_height = 0;
};

// The shape of the annotation in the box x0 .. x1, y0 .. y1, its segments
// spread in proportion over the box. shape is cleared and refilled, so that
// one buffer serves a whole layer.
void annotation_shape(const GeneAnnotation& annotation, uint32_t seq_length, float x0, float y0, float x1,
                      float y1, AnnotationShape& shape);

// The text of an annotation's label: its gene name, else its locus tag;
// empty for MISC and INTERGENIC annotations, which have none.
const std::string& label_text(const GeneAnnotation& annotation);

// Draws the shape in the current colour and, when the opacity is at least
// 0.1, the label over its body in the row's label colour.
void emit_shape(const Genome& row, const GeneAnnotation& annotation, const AnnotationShape& shape,
                const float* advances, float label_opacity);

#endif
