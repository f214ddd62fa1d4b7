/*
 * Draws the letters of the bases across a row's view, each in the colour of the first search match
 * that covers it, otherwise in the text colour. matches_in_view narrows the row's matches to those
 * that overlap the shown range. draw_bases then walks the sequence from the view's start, wrapping
 * to its beginning, and calls each letter's display list under the text scale.
 */
#include <GL/gl.h>

#include <vector>

#include "view/draw/circular_between.h"
#include "view/draw/frame_context.h"
#include "view/genome/genome.h"
#include "view/genome/view_range.h"

namespace {

// The search matches that reach into the bases shown, in list order: the
// first of them that covers a base gives its colour.
std::vector<const SearchMatch*> matches_in_view(const Genome& row, uint32_t first, uint32_t count)
{
    std::vector<const SearchMatch*> shown;
    const uint32_t length = row.m_length;
    // When the view covers the whole sequence or more, every match is kept without a test.
    const bool whole = count >= length;
    // The last base wraps around; first 990, count 21 and length 1000 give last 10.
    const uint32_t last = uint32_t((uint64_t(first) + count - 1) % length);
    for (const SearchMatch& m : row.m_matches)
        if (whole || circular_overlap(int32_t(m.start), int32_t(m.stop), int32_t(first), int32_t(last),
                                      int32_t(length)))
            shown.push_back(&m);
    return shown;
}

const float* letter_color(const Genome& row, const std::vector<const SearchMatch*>& matches, uint32_t base)
{
    for (const SearchMatch* m : matches)
        if (circular_between(base, m->start, m->stop, row.m_length))
            return m->strand != 0 ? row.m_minus_strand_selection_color : row.m_plus_strand_selection_color;
    return row.m_text_color;
}

}

void Genome::draw_bases(const int&, const int&, const float& lo, const float& hi) const
{
    const uint32_t first = view_range(*this).start;
    // Both ends of the view are drawn: W + 1 letters.
    const uint32_t count = 2 * m_half_width + 1;
    const float baseline = (lo + hi) / 2;
    const std::vector<const SearchMatch*> matches = matches_in_view(*this, first, count);
    std::vector<char> letters(count);
    std::vector<const float*> colors(count);
    DNA3Seq::iterator base = m_record.seq.begin() + first;
    const DNA3Seq::iterator end = m_record.seq.end();
    for (uint32_t i = 0; i < count; ++i) {
        // Past the end, the walk wraps to base 0, matching the modulo index used for the colour.
        if (base == end)
            base = m_record.seq.begin();
        letters[i] = DNA3Seq::c_base(base.base());
        colors[i] = letter_color(*this, matches, uint32_t((uint64_t(first) + i) % m_length));
        ++base;
    }

    const float sx = text_scale_x(m_font_scale), sy = text_scale_y(m_font_scale);
    for (uint32_t i = 0; i < count; ++i) {
        glColor4fv(colors[i]);
        glPushMatrix();
        // Letter i is drawn i bases from the left edge.
        glTranslatef(float(i), baseline, 0);
        glScalef(sx, sy, 1);
        // The byte calls the list that build_glyph_font compiled for it; the list's own advance
        // translation is discarded by the pop.
        glCallLists(1, GL_UNSIGNED_BYTE, &letters[i]);
        glPopMatrix();
    }
}
