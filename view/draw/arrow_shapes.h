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

// Where the label of an arrow goes: its body, one lane high.
struct LabelBody {
    bool present = false;   // a block has none
    float x = 0, width = 0, baseline = 0, height = 0;
};

// Appends the polygons of the annotation's shape in the box x0 .. x1, y0 ..
// y1, its segments spread in proportion over the box, and gives the body
// its label fills.
LabelBody annotation_shape(const GeneAnnotation& annotation, uint32_t seq_length, float x0, float y0, float x1,
                           float y1, std::vector<ShapePolygon>& polygons);

// The text of an annotation's label: its gene name, else its locus tag;
// empty for MISC and INTERGENIC annotations, which have none.
const std::string& label_text(const GeneAnnotation& annotation);

// Whether a label is drawn at that opacity: at least 0.1, on a body, with a
// name of some width.
bool has_label(const GeneAnnotation& annotation, const LabelBody& body, const float* advances,
               float label_opacity);

// The polygons as triangles: x and y of each corner appended to xy, three
// corners a triangle.
void append_triangles(const std::vector<ShapePolygon>& polygons, std::vector<float>& xy);

// Client arrays of triangle corners (x, y) and, when given, of their
// colours (red, green, blue, alpha each), in use while this lives; without
// colours the triangles take the current colour. A layer of many shapes is
// drawn with a few calls.
class TriangleArrays {
public:
    TriangleArrays(const float* xy, const float* rgba);
    ~TriangleArrays();
    TriangleArrays(const TriangleArrays&) = delete;
    TriangleArrays& operator=(const TriangleArrays&) = delete;

    // Corners first .. first + count - 1.
    void draw(size_t first, size_t count) const;

private:
    bool colored;
};

// The label over the body in the row's label colour; outside any batch.
void emit_label(const Genome& row, const GeneAnnotation& annotation, const LabelBody& body,
                const float* advances, float label_opacity);

#endif
