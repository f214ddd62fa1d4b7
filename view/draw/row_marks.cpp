/*
 * Draws a row's selection frame in the inverse of the background colour. Also draws a translucent
 * band from the translation's first base to the base under the cursor; translation_band places
 * that band from the circular distance between the two bases and the row's view range.
 */
#include <GL/gl.h>

#include <algorithm>

#include "view/draw/frame_context.h"
#include "view/draw/translation_band.h"
#include "view/genome/genome.h"
#include "view/genome/view_range.h"

namespace {

// This is a modulo that is never negative: C++ % keeps the sign of value, so -3 % 10 is -3, which
// becomes 7. length must not be 0.
int64_t residue(int64_t value, int64_t length)
{
    const int64_t r = value % length;
    return r < 0 ? r + length : r;
}

void inverse_background(const Genome& row, float alpha)
{
    glColor4f(1 - row.m_background_color[0], 1 - row.m_background_color[1], 1 - row.m_background_color[2],
              alpha);
}

}

BandSpan translation_band(const Genome& row, uint32_t a, uint32_t b)
{
    const int64_t length = row.m_length;
    // With length 100, a 90 and b 5, forward is 15 and backward 85, so p is a and n is 16: the
    // band runs 90 to 5 across the origin. A tie keeps a.
    const int64_t forward = residue(int64_t(b) - a, length);
    const int64_t backward = residue(int64_t(a) - b, length);
    const int64_t p = forward > backward ? b : a;
    const int64_t n = std::min(forward, backward) + 1;
    const ViewRange view = view_range(row);
    const int64_t s0 = view.start, e = view.end;
    int64_t x0, x1;
    if (p >= s0) {
        x0 = p - s0;
        x1 = x0 + n;
    } else if (s0 <= e || p >= e) {
        x0 = 0;
        x1 = n - (s0 - p);
    } else {
        x0 = p + length - s0;
        x1 = x0 + n;
    }
    const int64_t width = 2 * int64_t(row.m_half_width);
    // Both ends are clamped to the row's width.
    return {float(std::min(x0, width)), float(std::min(x1, width))};
}

void Genome::draw_selection_frame(const float& lo, const float& hi) const
{
    inverse_background(*this, 0.25f);
    float x = float(2 * m_half_width);
    // A row showing the whole of an odd-length sequence is framed up to its
    // length.
    if (m_length % 2 == 1 && x >= float(m_length) - 1)
        x += 1;
    x *= 0.999f;
    glLineWidth(2);
    glBegin(GL_LINE_LOOP);
    glVertex2f(0, lo);
    glVertex2f(0, hi);
    glVertex2f(x, hi);
    glVertex2f(x, lo);
    glEnd();
    glLineWidth(1);
}

void Genome::draw_translation_range(const unsigned& first, const float& lo, const unsigned& cursor,
                                    const float& hi) const
{
    const BandSpan band = translation_band(*this, first, cursor);
    const float inverse[3] = {1 - m_background_color[0], 1 - m_background_color[1], 1 - m_background_color[2]};
    apply_translucent_color(inverse, 0.5f, m_background_color);
    // Blending is turned on only when the row is not already blending, and turned off again the
    // same way, so the state is left as it was found.
    if (m_blending == 0)
        glEnable(GL_BLEND);
    glBegin(GL_QUADS);
    glVertex2f(band.x0, lo);
    glVertex2f(band.x1, lo);
    glVertex2f(band.x1, hi);
    glVertex2f(band.x0, hi);
    glEnd();
    if (m_blending == 0)
        glDisable(GL_BLEND);
}
