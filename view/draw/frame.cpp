/*
 * Draws one frame of the page. While inertia runs, it first advances the glide, then sets the
 * projection and draws each visible row in a lane one unit high, stacked from y 0 upward. The
 * translation range, the conservation plot and the base cursor are drawn on top. The FrameResult
 * it returns tells the window whether to draw again and whether anything was drawn.
 */
#include <sys/time.h>

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>

#include "view/draw/frame_context.h"
#include "view/draw/frame_result.h"
#include "view/genome/genome_page.h"
#include "view/genome/view_range.h"
#include "view/plots/plot_drawing.h"

namespace {

// The microsecond field of the time of day: the inertia gate compares only
// that.
int32_t time_of_day_usec()
{
    timeval now;
    gettimeofday(&now, nullptr);
    return int32_t(now.tv_usec);
}

}

int GenomePage::draw_frame(const int& exporting, const float& headroom)
{
    const bool gliding = m_inertia != 0 && m_inertia_running != 0;
    // An export draws the rows where they stand, whatever the glide does.
    if (gliding && exporting == 0) {
        m_frame_usec = m_usec_clock ? m_usec_clock() : time_of_day_usec();
        // Only the microsecond fields are compared, so a step 14 µs or less after the last one is
        // skipped.
        if (std::abs(m_frame_usec - m_last_frame_usec) <= 14)
            return FRAME_SKIPPED;
        m_last_frame_usec = m_frame_usec;
        // The rows shift before load_view and drawing, so this frame shows them already moved.
        inertia_step(m_drag_velocity);
    }
    load_view(headroom);
    glClear(GL_COLOR_BUFFER_BIT);
    // These globals must be set before any row draws, since text_scale_x and text_scale_y read
    // them.
    gRowSpan = m_top - m_bottom;
    gZoom = float(m_zoom);
    if (m_genomes.empty()) {
        draw_splash(m_glyph_advance);
        return FRAME_DONE;
    }
    // The right edge is 2 × zoom, the width of the projection.
    const unsigned right = 2 * m_zoom;
    float lo = 0, hi = 1;
    for (Genome& row : m_genomes) {
        if (row.m_visible == 0)
            continue;
        // Only rows that overlap the visible span are drawn, but lo and hi advance for every
        // visible row.
        if (hi >= m_bottom && lo <= m_top) {
            row.draw(m_view_width, m_view_height, lo, hi, right, m_glyph_advance, exporting);
            // Only the row last added to m_translation_rows gets its translation range, which ends
            // at the base under the pointer.
            if (!m_translation_rows.empty() && m_translation_rows.back() == row.serial()) {
                const unsigned cursor = base_at_offset(row, pixels_to_bases(m_mouse_x, m_view_width, m_zoom));
                row.draw_translation_range(m_translation_bases.back(), lo, cursor, hi);
            }
        }
        lo = hi;
        hi += 1;
    }
    if (m_conservation_plot != 0)
        draw_conservation_plot(*this);
    if (exporting == 0 && m_draw_mode == BASES)
        draw_cursor();
    return gliding && exporting == 0 ? FRAME_MOVING : FRAME_DONE;
}

void GenomePage::inertia_step(const float& velocity)
{
    for_selected_or_all([velocity](Genome& row) { row.shift(velocity, 0); });
}

void GenomePage::draw_cursor() const
{
    const float x = std::trunc(pixels_to_bases(m_mouse_x, m_view_width, m_zoom));
    // The advance table starts at code 32, so 'A' - 32 indexes the width of 'A'.
    const float a = m_glyph_advance['A' - 32];
    glColor4f(1 - m_background_color[0], 1 - m_background_color[1], 1 - m_background_color[2], 1);
    glPushMatrix();
    glTranslatef(x, 0, 0);
    // The two lines at 0 and at the advance of 'A', under the text scale, bracket one letter's
    // width.
    glScalef(gZoom * m_font_scale * 0.03f, 1, 1);
    glBegin(GL_LINES);
    glVertex2f(0, m_bottom);
    glVertex2f(0, m_top);
    glVertex2f(a, m_bottom);
    glVertex2f(a, m_top);
    glEnd();
    glPopMatrix();
}
