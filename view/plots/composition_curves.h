#ifndef ORRELIN_VIEW_PLOTS_COMPOSITION_CURVES_H
#define ORRELIN_VIEW_PLOTS_COMPOSITION_CURVES_H

// The six composition curves of a row (G+C, A+T and the four skews). Their
// windows are counted once for a frame and shared by every curve shown.

#include <vector>

#include "view/genome/plot_kind.h"
#include "view/plots/base_counts.h"
#include "view/plots/curve_geometry.h"

class Genome;

struct VertexCounts {
    float x;
    BaseCounts counts;
};

// The counts of the window of every vertex of the row's view, with the
// row's composition half-window; none for an empty row.
std::vector<VertexCounts> composition_windows(const Genome& row);

// The curve of one composition kind in the band [lo, hi].
PlotStrip composition_curve(const std::vector<VertexCounts>& windows, PlotKind kind, float lo, float hi);

#endif
