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
    return float(position >= start ? position - start : uint64_t(position) + seq_length - start);
}

LabelBody joined_shape(const GeneAnnotation& a, uint32_t seq_length, float x0, float y0, float x1, float y1,
                       std::vector<ShapePolygon>& shape)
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
        return label_body(x0, head - x0, f + 0.15f * (e - f), e - f);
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
        return label_body(head, x1 - head, f + 0.15f * (e - f), e - f);
    }
}

}

LabelBody annotation_shape(const GeneAnnotation& a, uint32_t seq_length, float x0, float y0, float x1, float y1,
                           std::vector<ShapePolygon>& shape)
{
    if (a.type == INTERGENIC) {
        add_polygon(shape, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
        return LabelBody();
    }
    if (!a.segments.empty())
        return joined_shape(a, seq_length, x0, y0, x1, y1, shape);
    const float mid = (y0 + y1) / 2;
    const float baseline = y0 + 0.15f * (y1 - y0);
    if (a.strand == 0) {
        const float head = 0.8f * x1 + 0.2f * x0;
        add_polygon(shape, {{x0, y0}, {head, y0}, {x1, mid}, {head, y1}, {x0, y1}});
        return label_body(x0, head - x0, baseline, y1 - y0);
    }
    const float head = 0.8f * x0 + 0.2f * x1;
    add_polygon(shape, {{head, y0}, {x1, y0}, {x1, y1}, {head, y1}, {x0, mid}});
    return label_body(head, x1 - head, baseline, y1 - y0);
}

const std::string& label_text(const GeneAnnotation& a)
{
    static const std::string none;
    if (a.type == MISC || a.type == INTERGENIC)
        return none;
    return a.info[INFO_GENE].empty() ? a.info[INFO_LOCUS_TAG] : a.info[INFO_GENE];
}

bool has_label(const GeneAnnotation& annotation, const LabelBody& body, const float* advances,
               float label_opacity)
{
    return body.present && label_opacity >= 0.1f && text_width(advances, label_text(annotation)) > 0;
}

void emit_triangles(const ShapePolygon* polygons, size_t count)
{
    for (const ShapePolygon* polygon = polygons; polygon != polygons + count; ++polygon)
        for (int i = 1; i + 1 < polygon->count; ++i) {
            glVertex2f(polygon->x[0], polygon->y[0]);
            glVertex2f(polygon->x[i], polygon->y[i]);
            glVertex2f(polygon->x[i + 1], polygon->y[i + 1]);
        }
}

void emit_label(const Genome& row, const GeneAnnotation& annotation, const LabelBody& body,
                const float* advances, float label_opacity)
{
    const std::string& text = label_text(annotation);
    const float width = text_width(advances, text);
    glEnable(GL_BLEND);
    row.apply_label_color(annotation, label_opacity);
    draw_text(body.x, body.baseline, body.width / width, body.height, text);
    if (row.m_blending == 0)
        glDisable(GL_BLEND);
}
