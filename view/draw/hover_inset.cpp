/*
 * Draws an enlarged copy of the annotation under the pointer over the middle of its row: first a
 * blended shadow shifted left and down, then the lit shape on top, and then its label when it
 * fits.
 */
#include <GL/gl.h>

#include <vector>

#include "view/draw/arrow_shapes.h"
#include "view/genome/genome.h"

void Genome::draw_hover_inset(AnnotationList::const_iterator annotation, const float& lo, const float& hi,
                              const float* advances) const
{
    // Nothing is drawn while annotations are hidden, or for an intergenic stretch.
    if (m_show_annotations == 0 || annotation->type == INTERGENIC)
        return;
    // With m_half_width 500 and a row from 0 to 1, the inset spans x 300 to 700 and y 0.3 to 0.7,
    // and the shadow sits 50 to the left and 0.05 lower.
    const float width = float(2 * m_half_width);
    const float x0 = 0.3f * width, x1 = 0.7f * width;
    const float y0 = lo + 0.3f * (hi - lo), y1 = lo + 0.7f * (hi - lo);
    const float dx = -0.05f * width, dy = -0.05f;
    std::vector<ShapePolygon> polygons;
    annotation_shape(*annotation, m_length, x0 + dx, y0 + dy, x1 + dx, y1 + dy, polygons);
    std::vector<float> xy;
    append_triangles(polygons, xy);
    // Both shapes share one array of x, y pairs, so shadow is the shadow's vertex count and also
    // the first vertex of the lit shape.
    const size_t shadow = xy.size() / 2;
    polygons.clear();
    const LabelBody body = annotation_shape(*annotation, m_length, x0, y0, x1, y1, polygons);
    append_triangles(polygons, xy);
    const size_t inset = xy.size() / 2 - shadow;
    // The label test uses the lit shape's body, so the label is placed on the shape drawn on top.
    const bool labelled = has_label(*annotation, body, advances, 1);
    const TriangleArrays arrays(xy.data(), nullptr);

    const float specular[4] = {0.3f, 0.3f, 0.3f, 0.3f};
    const float none[4] = {0, 0, 0, 0};
    apply_shadow_color(*annotation);
    glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    glMaterialf(GL_FRONT, GL_SHININESS, 15);
    glEnable(GL_BLEND);
    arrays.draw(0, shadow);
    glDisable(GL_BLEND);
    apply_annotation_color(*annotation);
    glEnable(GL_LIGHT1);
    glNormal3f(0, 0, 1);
    arrays.draw(shadow, inset);
    if (labelled)
        emit_label(*this, *annotation, body, advances, 1);
    glDisable(GL_LIGHT1);
    // Specular and shininess go back to zero so that later drawing is not shiny.
    glMaterialfv(GL_FRONT, GL_SPECULAR, none);
    glMaterialf(GL_FRONT, GL_SHININESS, 0);
}
