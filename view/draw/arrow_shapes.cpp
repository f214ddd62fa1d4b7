/*
 * Builds the polygons of each annotation's shape, the body its label fills, and the triangle
 * arrays and labels that draw them. annotation_shape gives a block for an intergenic space, a
 * five-corner arrow for a plain annotation, or, when there are segments, a band with a head plus a
 * top and bottom block for each segment, placed through JoinFrame. append_triangles fans these
 * convex polygons into one flat list of corners, which TriangleArrays hands to glDrawArrays;
 * emit_label then draws the name stretched over the body.
 */
#include "view/draw/arrow_shapes.h"

#include <GL/gl.h>

#include <algorithm>

#include "view/draw/glyph_font.h"
#include "view/genome/genome.h"

namespace {

void add_polygon(std::vector<ShapePolygon>& polygons, std::initializer_list<std::pair<float, float>> corners)
{
    ShapePolygon polygon;
    polygon.count = 0;
    // No bound is checked here; every caller passes three to five corners, the size of x and y.
    for (const auto& corner : corners) {
        polygon.x[polygon.count] = corner.first;
        polygon.y[polygon.count] = corner.second;
        ++polygon.count;
    }
    polygons.push_back(polygon);
}

LabelBody label_body(float x, float width, float baseline, float height)
{
    LabelBody body;
    body.present = true;
    body.x = x;
    body.width = width;
    body.baseline = baseline;
    body.height = height;
    return body;
}

// Bases from the annotation's start, forward around the origin, so that the
// segments of a join through the origin keep their order.
float offset_from_start(uint32_t position, uint32_t start, uint32_t seq_length)
{
    // Position 10 of a 1000-base sequence, with the annotation starting at 990, lies 10 + 1000 -
    // 990 = 20 bases in.
    return float(position >= start ? position - start : uint64_t(position) + seq_length - start);
}

// Where a join puts things: the thin band between its segments (15 % to
// 85 % of the lane) and each base's x, the bases spread over x0 .. x1.
struct JoinFrame {
    const GeneAnnotation& a;
    uint32_t seq_length;
    float x0, y0, x1, y1;

    float mid() const { return (y0 + y1) / 2; }
    float band_low() const { return y0 + 0.15f * (y1 - y0); }
    float band_high() const { return y0 + 0.85f * (y1 - y0); }
    float x_of(uint32_t position) const
    {
        // A span of at least 1 keeps a one-base annotation from dividing by zero. With start 100,
        // stop 199, x0 0 and x1 50, base 150 maps to 50 / 99 × 50 ≈ 25.25.
        const float span = std::max(1.0f, offset_from_start(a.gene_stop, a.gene_start, seq_length));
        return x0 + (x1 - x0) / span * offset_from_start(position, a.gene_start, seq_length);
    }
    LabelBody label(float left, float right) const
    {
        const float f = band_low(), e = band_high();
        // The label sits inside the band: its baseline is 15 % up the band and it is as tall as
        // the band, 70 % of the lane.
        return label_body(left, right - left, f + 0.15f * (e - f), e - f);
    }
};

// The head from the start of the last segment or the 80 % point, whichever
// lies further right.
LabelBody joined_forward(const JoinFrame& j, std::vector<ShapePolygon>& shape)
{
    const float f = j.band_low(), e = j.band_high();
    // With x0 0 and x1 100 the 80 % point is 80; if the last segment starts at x 90, the head
    // starts at 90.
    const float head = std::max(0.8f * j.x1 + 0.2f * j.x0, j.x_of(j.a.segments.back().first));
    add_polygon(shape, {{j.x0, f}, {head, f}, {head, e}, {j.x0, e}});
    add_polygon(shape, {{head, j.y0}, {j.x1, j.mid()}, {head, j.y1}});
    for (const Segment& segment : j.a.segments) {
        const float xa = j.x_of(segment.first);
        // Segment blocks are cut at the head so they stop where the arrowhead triangle begins.
        const float xr = std::min(j.x_of(segment.second), head);
        add_polygon(shape, {{xa, j.y0}, {xr, j.y0}, {xr, f}, {xa, f}});
        add_polygon(shape, {{xa, e}, {xr, e}, {xr, j.y1}, {xa, j.y1}});
    }
    return j.label(j.x0, head);
}

// Mirrored: the head to the end of the first segment or the 20 % point,
// whichever lies further left.
LabelBody joined_complement(const JoinFrame& j, std::vector<ShapePolygon>& shape)
{
    const float f = j.band_low(), e = j.band_high();
    // With x0 0 and x1 100 the 20 % point is 20; if the first segment ends at x 10, the head ends
    // at 10.
    const float head = std::min(0.8f * j.x0 + 0.2f * j.x1, j.x_of(j.a.segments.front().second));
    add_polygon(shape, {{head, f}, {j.x1, f}, {j.x1, e}, {head, e}});
    add_polygon(shape, {{head, j.y0}, {head, j.y1}, {j.x0, j.mid()}});
    for (const Segment& segment : j.a.segments) {
        // Here blocks are cut on the left, at the head, for the same reason.
        const float xl = std::max(j.x_of(segment.first), head);
        const float xb = j.x_of(segment.second);
        add_polygon(shape, {{xl, j.y0}, {xb, j.y0}, {xb, f}, {xl, f}});
        add_polygon(shape, {{xl, e}, {xb, e}, {xb, j.y1}, {xl, j.y1}});
    }
    return j.label(head, j.x1);
}

}

LabelBody annotation_shape(const GeneAnnotation& a, uint32_t seq_length, float x0, float y0, float x1, float y1,
                           std::vector<ShapePolygon>& shape)
{
    if (a.type == INTERGENIC) {
        add_polygon(shape, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
        // An empty LabelBody has present false, so has_label gives false for every block.
        return LabelBody();
    }
    if (!a.segments.empty()) {
        const JoinFrame join{a, seq_length, x0, y0, x1, y1};
        // Strand 0 points right; any other value points left.
        return a.strand == 0 ? joined_forward(join, shape) : joined_complement(join, shape);
    }
    const float mid = (y0 + y1) / 2;
    const float baseline = y0 + 0.15f * (y1 - y0);
    if (a.strand == 0) {
        // With x0 10 and x1 60 the head starts at 50, leaving a label body 40 wide.
        const float head = 0.8f * x1 + 0.2f * x0;
        add_polygon(shape, {{x0, y0}, {head, y0}, {x1, mid}, {head, y1}, {x0, y1}});
        return label_body(x0, head - x0, baseline, y1 - y0);
    }
    // With x0 10 and x1 60 the head ends at 20, and the body runs from 20 to 60.
    const float head = 0.8f * x0 + 0.2f * x1;
    add_polygon(shape, {{head, y0}, {x1, y0}, {x1, y1}, {head, y1}, {x0, mid}});
    return label_body(head, x1 - head, baseline, y1 - y0);
}

const std::string& label_text(const GeneAnnotation& a)
{
    // The static empty string lets the function return a reference in every case.
    static const std::string none;
    if (a.type == MISC || a.type == INTERGENIC)
        return none;
    // The locus tag can itself be empty, and has_label then draws no label.
    return a.info[INFO_GENE].empty() ? a.info[INFO_LOCUS_TAG] : a.info[INFO_GENE];
}

bool has_label(const GeneAnnotation& annotation, const LabelBody& body, const float* advances,
               float label_opacity)
{
    return body.present && label_opacity >= 0.1f && text_width(advances, label_text(annotation)) > 0;
}

void append_triangles(const std::vector<ShapePolygon>& polygons, std::vector<float>& xy)
{
    // Each polygon becomes a fan of count - 2 triangles around its first corner, which is correct
    // only for convex shapes. A five-corner arrow yields 3 triangles, 9 corners, 18 floats.
    for (const ShapePolygon& polygon : polygons)
        for (int i = 1; i + 1 < polygon.count; ++i)
            xy.insert(xy.end(), {polygon.x[0], polygon.y[0], polygon.x[i], polygon.y[i], polygon.x[i + 1],
                                 polygon.y[i + 1]});
}

TriangleArrays::TriangleArrays(const float* xy, const float* rgba) : colored(rgba != nullptr)
{
    // The client arrays stay enabled until the destructor; draws in between read these pointers,
    // so the vectors must not reallocate meanwhile.
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, xy);
    if (colored) {
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(4, GL_FLOAT, 0, rgba);
    }
}

TriangleArrays::~TriangleArrays()
{
    if (colored)
        glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

void TriangleArrays::draw(size_t first, size_t count) const
{
    // emit_colored can ask for an empty run, for instance two labelled copies in a row; that run
    // is skipped.
    if (count > 0)
        glDrawArrays(GL_TRIANGLES, GLint(first), GLsizei(count));
}

void emit_label(const Genome& row, const GeneAnnotation& annotation, const LabelBody& body,
                const float* advances, float label_opacity)
{
    const std::string& text = label_text(annotation);
    const float width = text_width(advances, text);
    // Blending is needed for the label's alpha. It is switched off again only when the row is not
    // in blending mode, which keeps the layer's state as it was.
    glEnable(GL_BLEND);
    row.apply_label_color(annotation, label_opacity);
    // The x scale stretches the text to the body's width. Callers check has_label first, which
    // requires a positive text width.
    draw_text(body.x, body.baseline, body.width / width, body.height, text);
    if (row.m_blending == 0)
        glDisable(GL_BLEND);
}
