#include <GL/gl.h>

#include "view/draw/frame_context.h"
#include "view/draw/glyph_font.h"
#include "view/genome/genome_page.h"

namespace {

struct SplashLine {
    const char* text;
    float color[4];
    float size;       // ems of the line per 0.03 of the window
    float baseline;   // world y; a new page's window is 0 .. 1
};

const SplashLine SPLASH[] = {
    {"Orrelin v1.5", {1, 0.5f, 0, 1}, 4, 0.75f},
    {"Open a genome annontation file or a FASTA file to get started", {0, 1, 0, 1}, 1.75f, 0.5f},
    {"Documentation and source code available from " ORRELIN_DOCS_URL, {0, 0, 0, 1}, 1.5f, 0.1f},
    {"Please send bug reports to " ORRELIN_BUG_EMAIL, {0, 0, 0, 1}, 1.5f, 0.05f},
};

}

void GenomePage::draw_splash(const float* advances) const
{
    for (const SplashLine& line : SPLASH) {
        const float width = text_width(advances, line.text);
        // Centred on the middle of the window, m_zoom.
        const float x = float(m_zoom) * (1 - 0.015f * line.size * width);
        glColor4fv(line.color);
        draw_text(x, line.baseline, gZoom * line.size * 0.03f, gRowSpan * line.size * 0.03f, line.text);
    }
}
