#include "view/draw/arrow_shapes.h"

#include <GL/gl.h>

#include <algorithm>

#include "view/draw/glyph_font.h"
#include "view/genome/genome.h"

namespace {

void add_polygon(AnnotationShape& shape, std::initializer_list<std::pair<float, float>> corners)
{
    ShapePolygon polygon;
    polygon.count = 0;
    for (const auto& corner : corners) {
        polygon.x[polygon.count] = corner.first;
        polygon.y[polygon.count] = corner.second;
        ++polygon.count;
    }
    shape.polygons.push_back(polygon);
}

void set_label_body(AnnotationShape& shape, float x, float width, float baseline, float height)
{
    shape.has_label_body = true;
    shape.label_x = x;
    shape.label_width = width;
    shape.label_baseline = baseline;
    shape.label_height = height;
}

// Bases from the annotation's start, forward around the origin, so that the
// segments of a join through the origin keep their order.
float offset_from_start(uint32_t position, uint32_t start, uint32_t seq_length)
{
    return float(position >= start ? position - start : uint64_t(position) + seq_length - start);
}

void joined_shape(const GeneAnnotation& a, uint32_t seq_length, float x0, float y0, float x1, float y1,
                  AnnotationShape& shape)
{
    const float mid = (y0 + y1) / 2;
    const float f = y0 + 0.15f * (y1 - y0);
    const float e = y0 + 0.85f * (y1 - y0);
    const float span = std::max(1.0f, offset_from_start(a.gene_stop, a.gene_start, seq_length));
    const float h = (x1 - x0) / span;
    auto x_of = [&](uint32_t position) { return x0 + h * offset_from_start(position, a.gene_start, seq_length); };
    if (a.strand == 0) {
        const float head = std::max(0.8f * x1 + 0.2f * x0, x_of(a.segments.back().first));
        add_polygon(shape, {{x0, f}, {head, f}, {head, e}, {x0, e}});
        add_polygon(shape, {{head, y0}, {x1, mid}, {head, y1}});
        for (const Segment& segment : a.segments) {
            const float xa = x_of(segment.first);
            const float xr = std::min(x_of(segment.second), head);
            add_polygon(shape, {{xa, y0}, {xr, y0}, {xr, f}, {xa, f}});
            add_polygon(shape, {{xa, e}, {xr, e}, {xr, y1}, {xa, y1}});
        }
        set_label_body(shape, x0, head - x0, f + 0.15f * (e - f), e - f);
    } else {
        const float head = std::min(0.8f * x0 + 0.2f * x1, x_of(a.segments.front().second));
        add_polygon(shape, {{head, f}, {x1, f}, {x1, e}, {head, e}});
        add_polygon(shape, {{head, y0}, {head, y1}, {x0, mid}});
        for (const Segment& segment : a.segments) {
            const float xl = std::max(x_of(segment.first), head);
            const float xb = x_of(segment.second);
            add_polygon(shape, {{xl, y0}, {xb, y0}, {xb, f}, {xl, f}});
            add_polygon(shape, {{xl, e}, {xb, e}, {xb, y1}, {xl, y1}});
        }
        set_label_body(shape, head, x1 - head, f + 0.15f * (e - f), e - f);
    }
}

}

void annotation_shape(const GeneAnnotation& a, uint32_t seq_length, float x0, float y0, float x1, float y1,
                      AnnotationShape& shape)
{
    shape.polygons.clear();
    shape.has_label_body = false;
    if (a.type == INTERGENIC) {
        add_polygon(shape, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
        return;
    }
    if (!a.segments.empty()) {
        joined_shape(a, seq_length, x0, y0, x1, y1, shape);
        return;
    }
    const float mid = (y0 + y1) / 2;
    const float baseline = y0 + 0.15f * (y1 - y0);
    if (a.strand == 0) {
        const float head = 0.8f * x1 + 0.2f * x0;
        add_polygon(shape, {{x0, y0}, {head, y0}, {x1, mid}, {head, y1}, {x0, y1}});
        set_label_body(shape, x0, head - x0, baseline, y1 - y0);
    } else {
        const float head = 0.8f * x0 + 0.2f * x1;
        add_polygon(shape, {{head, y0}, {x1, y0}, {x1, y1}, {head, y1}, {x0, mid}});
        set_label_body(shape, head, x1 - head, baseline, y1 - y0);
    }
}

const std::string& label_text(const GeneAnnotation& a)
{
    static const std::string none;
    if (a.type == MISC || a.type == INTERGENIC)
        return none;
    return a.info[INFO_GENE].empty() ? a.info[INFO_LOCUS_TAG] : a.info[INFO_GENE];
}

void emit_shape(const Genome& row, const GeneAnnotation& annotation, const AnnotationShape& shape,
                const float* advances, float label_opacity)
{
    for (const ShapePolygon& polygon : shape.polygons) {
        glBegin(GL_POLYGON);
        for (int i = 0; i < polygon.count; ++i)
            glVertex2f(polygon.x[i], polygon.y[i]);
        glEnd();
    }
    if (!shape.has_label_body || label_opacity < 0.1f)
        return;
    const std::string& text = label_text(annotation);
    const float width = text_width(advances, text);
    if (width <= 0)
        return;
    glEnable(GL_BLEND);
    row.apply_label_color(annotation, label_opacity);
    draw_text(shape.label_x, shape.label_baseline, shape.label_width / width, shape.label_height, text);
    if (row.m_blending == 0)
        glDisable(GL_BLEND);
}
