/*
 * Draws a row's curves and the page's conservation curve with immediate-mode OpenGL. Each draw
 * function first builds every strip or segment list into Primitive records, and emit then sends
 * them all in one colour. The composition curves share one window count from composition_windows.
 */
#include "view/plots/plot_drawing.h"

#include <GL/gl.h>

#include <algorithm>
#include <iterator>

#include "view/genome/genome_page.h"
#include "view/plots/composition_curves.h"
#include "view/plots/conservation.h"
#include "view/plots/tm_curve.h"
#include "view/plots/plot_switch.h"
#include "view/plots/user_plot.h"

namespace {

// One primitive's worth of vertices, computed and waiting to be sent.
struct Primitive {
    GLenum mode;
    std::vector<PlotVertex> vertices;
};

// background is read as three components from 0 to 1, and the colour is their inverse, so white 1,
// 1, 1 gives black.
void emit(const std::vector<Primitive>& primitives, const float* background)
{
    glColor4f(1 - background[0], 1 - background[1], 1 - background[2], 1);
    for (const Primitive& p : primitives) {
        glBegin(p.mode);
        for (const PlotVertex& v : p.vertices)
            glVertex2f(v.x, v.y);
        glEnd();
    }
}

// Sets the drawing order of the six composition curves and the switches that any_composition_shown
// checks.
const PlotKind COMPOSITION_ORDER[] = {PlotKind::GC, PlotKind::AT, PlotKind::GC_SKEW,
                                      PlotKind::AT_SKEW, PlotKind::KETO_SKEW, PlotKind::PURINE_SKEW};

bool any_composition_shown(const Genome& row)
{
    return std::any_of(std::begin(COMPOSITION_ORDER), std::end(COMPOSITION_ORDER),
                       [&row](PlotKind kind) { return plot_switch(row, kind) != 0; });
}

} // namespace

void draw_row_plots(const Genome& row, float lo, float hi)
{
    std::vector<Primitive> primitives;
    // Counting is skipped unless some composition curve is on, because it reads every window of
    // the view.
    if (any_composition_shown(row)) {
        const std::vector<VertexCounts> windows = composition_windows(row);
        for (PlotKind kind : COMPOSITION_ORDER)
            if (plot_switch(row, kind))
                primitives.push_back({GL_LINE_STRIP, composition_curve(windows, kind, lo, hi)});
    }
    // The Tm curve comes as several strips, broken where a window has no Tm, and each strip is
    // drawn as its own line strip.
    if (row.m_tm_plot)
        for (PlotStrip& strip : tm_curve(row, lo))
            primitives.push_back({GL_LINE_STRIP, std::move(strip)});
    // GL_LINES pairs the user plot's vertices into separate segments.
    if (row.m_user_plot)
        primitives.push_back({GL_LINES, user_plot_segments(row, lo, hi)});
    if (!primitives.empty())
        emit(primitives, row.m_background_color);
}

void draw_conservation_plot(const GenomePage& page)
{
    PlotStrip strip = conservation_curve(page);
    // An empty strip, for instance with fewer than two visible rows, draws nothing.
    if (!strip.empty())
        emit({{GL_LINE_STRIP, std::move(strip)}}, page.m_background_color);
}
