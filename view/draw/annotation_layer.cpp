#include <GL/gl.h>

#include <algorithm>
#include <vector>

#include "view/draw/arrow_shapes.h"
#include "view/draw/frame_context.h"
#include "view/genome/genome.h"
#include "view/genome/view_range.h"

namespace {

// One copy of an annotation on the screen: an annotation of a circular
// sequence may show up to three times (shifted by -L, 0 and +L).
struct AnnotationCopy {
    const GeneAnnotation* annotation;
    uint32_t name;   // its index in the whole list: the selection name
    float x0, x1, y0, y1;
    float label_opacity;
    size_t first_polygon, polygon_count;   // its shape among the layer's polygons
    LabelBody body;
    bool labelled;
};

struct LayerGeometry {
    std::vector<AnnotationCopy> copies;
    std::vector<ShapePolygon> polygons;
    const GeneAnnotation* last_selected = nullptr;
    float y10 = 0, y90 = 0;
    int32_t width = 0;   // W, bases across the row's view
};

// Everything the layer draws, computed before anything is emitted (the
// length of a malformed annotation throws, and so may the memory).
LayerGeometry layout(const Genome& row, float lo, float hi, bool gene_track, bool picking, const float* advances)
{
    LayerGeometry g;
    g.y10 = lo + 0.1f * (hi - lo);
    g.y90 = lo + 0.9f * (hi - lo);
    const uint32_t depth = gene_track ? row.m_max_gene_depth : row.m_max_all_depth;
    const float lane = (g.y90 - g.y10) / float(uint64_t(depth) + 1);
    const ViewRange view = view_range(row);
    const int64_t length = row.m_length;
    const int64_t s = view.start;
    g.width = int32_t(2 * row.m_half_width);
    const float fade = g.width > 0 ? 25.0f / float(g.width) : 1.0f;
    const float first_label = 0.0175f * float(g.width);
    g.copies.reserve(row.m_record.annotations.size());
    uint32_t name = 0;
    for (const GeneAnnotation& a : row.m_record.annotations) {
        const uint32_t index = name++;
        if (gene_track && !a.on_gene_track)
            continue;
        if (a.selected != 0)
            g.last_selected = &a;
        if (!circular_overlap(int32_t(a.gene_start), int32_t(a.gene_stop), int32_t(view.start),
                              int32_t(view.end), int32_t(length)))
            continue;
        const float y0 = g.y10 + lane * float(gene_track ? a.gene_depth : a.all_depth);
        int64_t xs = int64_t(a.gene_start) - s;
        int64_t xe = int64_t(a.gene_stop) - s + 1;
        if (a.gene_start > a.gene_stop) {
            xe += length;
        } else if (!(view.start < view.end) && a.gene_stop <= view.start) {
            xs += length;
            xe += length;
        }
        float opacity = -1;
        if (!picking) {
            opacity = std::min(1.0f, (float(a.length(row.m_length)) - first_label) * fade);
            if (!gene_track)
                opacity = std::min(opacity, row.m_selection_color[3]);
        }
        for (int64_t d : {-length, int64_t(0), length})
            if (xs + d <= g.width && xe + d >= 0)
                g.copies.push_back({&a, index, float(xs + d), float(xe + d), y0, y0 + lane, opacity, 0, 0, {}, false});
    }
    g.polygons.reserve(g.copies.size());
    for (AnnotationCopy& copy : g.copies) {
        copy.first_polygon = g.polygons.size();
        copy.body = annotation_shape(*copy.annotation, row.m_length, copy.x0, copy.y0, copy.x1, copy.y1, g.polygons);
        copy.polygon_count = g.polygons.size() - copy.first_polygon;
        copy.labelled = has_label(*copy.annotation, copy.body, advances, copy.label_opacity);
    }
    return g;
}

void draw_layer(const Genome& row, float lo, float hi, const float* advances, bool picking, bool strip,
                unsigned right, bool gene_track)
{
    if (row.m_show_annotations == 0)
        return;
    const LayerGeometry g = layout(row, lo, hi, gene_track, picking, advances);
    if (picking) {
        // A name is loaded outside a batch: one batch per copy.
        for (const AnnotationCopy& copy : g.copies) {
            glLoadName(copy.name);
            glBegin(GL_TRIANGLES);
            emit_triangles(&g.polygons[copy.first_polygon], copy.polygon_count);
            glEnd();
        }
        return;
    }
    // One batch of triangles, broken only where a label is drawn.
    bool open = false;
    for (const AnnotationCopy& copy : g.copies) {
        if (!open)
            glBegin(GL_TRIANGLES);
        row.apply_annotation_color(*copy.annotation);
        emit_triangles(&g.polygons[copy.first_polygon], copy.polygon_count);
        open = !copy.labelled;
        if (copy.labelled) {
            glEnd();
            emit_label(row, *copy.annotation, copy.body, advances, copy.label_opacity);
        }
    }
    if (open)
        glEnd();
    if (strip) {
        // Covers whatever the copies drew right of a sequence shorter than
        // the window.
        glColor4fv(row.m_background_color);
        glDisable(GL_LIGHTING);
        glBegin(GL_QUADS);
        glVertex2f(float(g.width), g.y10);
        glVertex2f(float(g.width), g.y90);
        glVertex2f(float(right), g.y90);
        glVertex2f(float(right), g.y10);
        glEnd();
        glEnable(GL_LIGHTING);
    }
    if (g.last_selected)
        row.draw_selection_label(lo, hi, *g.last_selected);
}

}

void Genome::draw_annotations(const int&, const int&, const float& lo, const float& hi, const float* advances,
                              const int& picking, const int& strip, const unsigned& right)
{
    draw_layer(*this, lo, hi, advances, picking != 0, strip != 0, right, false);
}

void Genome::draw_gene_track(const int&, const int&, const float& lo, const float& hi, const float* advances,
                             const int& picking, const int& strip, const unsigned& right)
{
    draw_layer(*this, lo, hi, advances, picking != 0, strip != 0, right, true);
}
