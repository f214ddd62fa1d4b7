#include <GL/gl.h>
#include <GL/glu.h>

#include <limits>
#include <vector>

#include "view/genome/genome_page.h"
#include "view/input/nearest_hit.h"
#include "view/input/row_under_point.h"

namespace {

// The projection of a pick through the one pixel (x, y) for as long as it
// lives, loaded from the page; the page's own projection is back afterwards
// on every path.
class PickProjection {
public:
    PickProjection(const GenomePage& page, int x, int y)
    {
        GLint viewport[4] = {0, 0, page.m_view_width, page.m_view_height};
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        gluPickMatrix(x, y, 1, 1, viewport);
        gluOrtho2D(0.0, 2.0 * page.m_zoom, page.m_bottom, page.m_top);
    }
    ~PickProjection()
    {
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
    }
    PickProjection(const PickProjection&) = delete;
    PickProjection& operator=(const PickProjection&) = delete;
};

// Selection mode over a buffer of its own; back to render mode when it
// ends, also when the drawing throws.
class SelectionPass {
public:
    explicit SelectionPass(size_t size) : buffer(size)
    {
        glSelectBuffer(GLsizei(buffer.size()), buffer.data());
        glRenderMode(GL_SELECT);
        glInitNames();
        glPushName(0);
    }
    ~SelectionPass()
    {
        if (!ended)
            glRenderMode(GL_RENDER);
    }
    SelectionPass(const SelectionPass&) = delete;
    SelectionPass& operator=(const SelectionPass&) = delete;

    // The number of hit records; negative after an overflow.
    GLint end()
    {
        ended = true;
        return glRenderMode(GL_RENDER);
    }
    const GLuint* records() const { return buffer.data(); }

private:
    std::vector<GLuint> buffer;
    bool ended = false;
};

// Annotations the row's mode can draw: each leaves up to three hits, one
// for each copy of it around the origin.
size_t drawable_annotations(const Genome& row)
{
    if (row.m_show_annotations == 0)
        return 0;
    return row.m_draw_mode == GENE_TRACK ? row.tracks().gene_track().size() : row.tracks().all().size();
}

// The annotation under the pick's pixel, or the list's end.
AnnotationList::iterator picked_annotation(Genome& row, const int& width, const int& height, const float& lo,
                                           const float& hi, const float* advances)
{
    const size_t drawable = drawable_annotations(row);
    if (drawable == 0)
        return row.m_record.annotations.end();
    SelectionPass pass(3 * 4 * drawable);
    if (row.m_draw_mode == GENE_TRACK)
        row.draw_gene_track(width, height, lo, hi, advances, 1, 0, 0);
    else
        row.draw_annotations(width, height, lo, hi, advances, 1, 0, 0);
    GLuint name = 0;
    if (nearest_hit(pass.end(), pass.records(), name) == 0)
        return row.m_record.annotations.end();
    if (name >= row.tracks().all().size())
        throw "Woops -- ran off list";
    return row.tracks().all()[name].position;
}

}

int nearest_hit(const int& hits, const GLuint* records, GLuint& name)
{
    if (hits < 0)
        throw "WARNING: select buffer overflow!";
    if (hits == 0)
        return 0;
    GLuint best_depth = std::numeric_limits<GLuint>::max();
    GLuint chosen = std::numeric_limits<GLuint>::max();
    const GLuint* record = records;
    for (int i = 0; i < hits; ++i) {
        const GLuint names = record[0];
        // All shapes lie in one plane: of equal depths the last drawn wins.
        if (record[1] <= best_depth && names > 0) {
            best_depth = record[1];
            chosen = record[3];
        }
        record += 3 + names;
    }
    if (chosen == std::numeric_limits<GLuint>::max())
        throw "Selection buffer underflow -> match not found!";
    name = chosen;
    return 1;
}

int Genome::pick_annotation(const int& width, const int& height, const float& lo, const float& hi,
                            const float* advances)
{
    const AnnotationList::iterator hit = picked_annotation(*this, width, height, lo, hi, advances);
    if (hit == m_record.annotations.end())
        return 0;
    hit->selected = hit->selected != 0 ? 0 : 1;
    return 1;
}

int Genome::hover_annotation(const int& width, const int& height, const float& lo, const float& hi,
                             const float* advances)
{
    if (m_draw_mode == BASES)
        return 0;
    const AnnotationList::iterator hit = picked_annotation(*this, width, height, lo, hi, advances);
    if (hit == m_record.annotations.end())
        return 0;
    m_hover_annotation = hit;
    return 1;
}

int GenomePage::pick_row(const int& x, const int& y, GenomeList::iterator& found)
{
    float lo = 0;
    const GenomeList::iterator row = row_at(m_genomes, world_y(*this, y), lo);
    if (row == m_genomes.end())
        return 0;
    const PickProjection projection(*this, x, y);
    const int toggled = row->pick_annotation(m_view_width, m_view_height, lo, lo + 1, m_glyph_advance);
    found = row;
    return toggled != 0 ? 2 : 1;
}

int GenomePage::hover_row(const int& x, const int& y)
{
    for (Genome& row : m_genomes)
        row.m_hover_annotation = row.m_record.annotations.end();
    if (m_hover_inset == 0)
        return 0;
    float lo = 0;
    const GenomeList::iterator row = row_at(m_genomes, world_y(*this, y), lo);
    if (row == m_genomes.end())
        return 0;
    const PickProjection projection(*this, x, y);
    row->hover_annotation(m_view_width, m_view_height, lo, lo + 1, m_glyph_advance);
    return 1;
}
