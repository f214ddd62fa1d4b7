#include <GL/gl.h>

#include <algorithm>
#include <vector>

#include "view/draw/annotation_color.h"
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
    size_t first_corner, corner_count;   // its triangles among the layer's
    LabelBody body;
    bool labelled;
};

struct LayerGeometry {
    std::vector<AnnotationCopy> copies;
    std::vector<float> xy;     // triangle corners of every copy, in order
    std::vector<float> rgba;   // their colours (painting only)
    const GeneAnnotation* last_selected = nullptr;
    float y10 = 0, y90 = 0;
    int32_t width = 0;   // W, bases across the row's view
};

// Whether the annotation meets the view: the plain comparison for the
// common case of neither running through the origin, the circle's
// otherwise.
bool meets_view(const GeneAnnotation& a, const ViewRange& view, uint32_t length)
{
    if (a.gene_start <= a.gene_stop && a.gene_stop < length && view.start <= view.end)
        return a.gene_start <= view.end && a.gene_stop >= view.start;
    return circular_overlap(int32_t(a.gene_start), int32_t(a.gene_stop), int32_t(view.start), int32_t(view.end),
                            int32_t(length));
}

// Where the annotation lies across the row, in bases from the view's
// start: xs .. xe, before its copies around the circle.
void place(const GeneAnnotation& a, const ViewRange& view, int64_t length, int64_t& xs, int64_t& xe)
{
    xs = int64_t(a.gene_start) - view.start;
    xe = int64_t(a.gene_stop) - view.start + 1;
    if (a.gene_start > a.gene_stop) {
        xe += length;
    } else if (!(view.start < view.end) && a.gene_stop <= view.start) {
        // Wholly after the origin, in a view through it.
        xs += length;
        xe += length;
    }
}

// The triangles of the copies and, when painting, their colours: one
// array for the layer. A type without a colour keeps the colour before it.
void add_shapes(LayerGeometry& g, const Genome& row, const float* advances, bool picking)
{
    std::vector<ShapePolygon> polygons;
    float color[4];
    glGetFloatv(GL_CURRENT_COLOR, color);
    // Room for an arrow's three triangles a copy; joins take more.
    g.xy.reserve(g.copies.size() * 9 * 2);
    if (!picking)
        g.rgba.reserve(g.copies.size() * 9 * 4);
    for (AnnotationCopy& copy : g.copies) {
        polygons.clear();
        copy.body = annotation_shape(*copy.annotation, row.m_length, copy.x0, copy.y0, copy.x1, copy.y1, polygons);
        copy.labelled = has_label(*copy.annotation, copy.body, advances, copy.label_opacity);
        copy.first_corner = g.xy.size() / 2;
        append_triangles(polygons, g.xy);
        copy.corner_count = g.xy.size() / 2 - copy.first_corner;
        if (picking)
            continue;
        annotation_color(row, *copy.annotation, color);
        for (size_t i = 0; i < copy.corner_count; ++i)
            g.rgba.insert(g.rgba.end(), color, color + 4);
    }
}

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
    g.width = int32_t(2 * row.m_half_width);
    const float fade = g.width > 0 ? 25.0f / float(g.width) : 1.0f;
    const float first_label = 0.0175f * float(g.width);
    const std::vector<TrackEntry>& entries = gene_track ? row.tracks().gene_track() : row.tracks().all();
    for (const TrackEntry& entry : entries) {
        const GeneAnnotation& a = *entry.position;
        if (a.selected != 0)
            g.last_selected = &a;
        if (!meets_view(a, view, row.m_length))
            continue;
        const float y0 = g.y10 + lane * float(gene_track ? a.gene_depth : a.all_depth);
        int64_t xs, xe;
        place(a, view, length, xs, xe);
        // Labels fade in as the annotation grows on the screen; in the
        // translucent BASES mode no more than the layer.
        float opacity = -1;
        if (!picking) {
            opacity = std::min(1.0f, (float(a.length(row.m_length)) - first_label) * fade);
            if (!gene_track)
                opacity = std::min(opacity, row.m_selection_color[3]);
        }
        for (int64_t d : {-length, int64_t(0), length})
            if (xs + d <= g.width && xe + d >= 0)
                g.copies.push_back(
                    {&a, entry.name, float(xs + d), float(xe + d), y0, y0 + lane, opacity, 0, 0, {}, false});
    }
    add_shapes(g, row, advances, picking);
    return g;
}

// Each copy under its name, the name loaded between the draws.
void emit_named(const LayerGeometry& g)
{
    const TriangleArrays arrays(g.xy.data(), nullptr);
    for (const AnnotationCopy& copy : g.copies) {
        glLoadName(copy.name);
        arrays.draw(copy.first_corner, copy.corner_count);
    }
}

// Each copy in its colour: the triangles in runs, broken where a label is
// drawn over them.
void emit_colored(const Genome& row, const LayerGeometry& g, const float* advances)
{
    const TriangleArrays arrays(g.xy.data(), g.rgba.data());
    size_t run = 0;
    for (const AnnotationCopy& copy : g.copies) {
        if (!copy.labelled)
            continue;
        const size_t end = copy.first_corner + copy.corner_count;
        arrays.draw(run, end - run);
        run = end;
        emit_label(row, *copy.annotation, copy.body, advances, copy.label_opacity);
    }
    arrays.draw(run, g.xy.size() / 2 - run);
}

// The background right of the row's view, over whatever the copies drew
// past the end of a sequence shorter than the window.
void emit_strip(const Genome& row, const LayerGeometry& g, unsigned right)
{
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

void draw_layer(const Genome& row, float lo, float hi, const float* advances, bool picking, bool strip,
                unsigned right, bool gene_track)
{
    if (row.m_show_annotations == 0)
        return;
    const LayerGeometry g = layout(row, lo, hi, gene_track, picking, advances);
    if (picking) {
        emit_named(g);
        return;
    }
    emit_colored(row, g, advances);
    if (strip)
        emit_strip(row, g, right);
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
