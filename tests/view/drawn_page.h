#ifndef ORRELIN_TESTS_VIEW_DRAWN_PAGE_H
#define ORRELIN_TESTS_VIEW_DRAWN_PAGE_H

// A page in a headless OpenGL context set up as a new window's: the page's
// OpenGL state, the glyph font and the viewport of the context's size.

#include <cstdint>
#include <string>

#include "tests/support/offscreen_gl.h"
#include "view/genome/genome_page.h"

class DrawnPage {
public:
    DrawnPage(int width, int height);

    OffscreenGL gl;
    GenomePage page;

    // The colour a primitive of colour (r, g, b) shows under the page's
    // lighting: 1.2 times each channel, clamped.
    static Rgba lit(float r, float g, float b);
    // The pixel at x bases across and y rows up in the page's world.
    Rgba at(float x, float y) const;
    // Pixel column and row of a world point.
    int column(float x) const;
    int row(float y) const;

    // Writes the context's picture as a PNG file (for looking at a frame).
    void write_png(const std::string& path) const;
};

// Whether two colours differ by at most one step in every channel (the
// rasteriser rounds).
bool near(Rgba a, Rgba b);

#endif
