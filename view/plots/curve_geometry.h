#ifndef ORRELIN_VIEW_PLOTS_CURVE_GEOMETRY_H
#define ORRELIN_VIEW_PLOTS_CURVE_GEOMETRY_H

// Where the sliding-window curves of a row put their vertices. Position j
// of the view (x = j, j from 0 to 2 × half-width - 1) stands for base
// (start + j) mod L, and its window is the 2 × half + 1 bases centred on
// it, going on at base 0 past the last base. A vertex stands at every
// step-th position, so a curve has fewer than 600 vertices at any zoom.

#include <cstdint>
#include <vector>

#include "view/genome/view_range.h"

class Genome;

struct PlotVertex {
    float x, y;
};

// One connected piece of a curve, drawn as a line strip.
typedef std::vector<PlotVertex> PlotStrip;

struct CurveGeometry {
    ViewRange view;
    uint32_t positions;   // 2 × the row's half-width
    uint32_t step;        // a vertex at every step-th position
    uint32_t half;        // the window's half, no more than (L - 1) / 2
    uint32_t window;      // 2 × half + 1 bases

    // The first base of the window of position j.
    uint32_t window_start(uint32_t j, uint32_t length) const;
};

// The geometry of a curve with that half-window on the row, which must not
// be empty.
CurveGeometry curve_geometry(const Genome& row, uint32_t half_window);

#endif
