#ifndef ORRELIN_VIEW_PLOTS_USER_PLOT_H
#define ORRELIN_VIEW_PLOTS_USER_PLOT_H

// A row's user plot: values of the user's own at base positions (0 to the
// row's length inclusive), kept in the order given and joined point to
// point. Points are expected in ascending positions; those that are not are
// still drawn in their order, only more slowly.

#include <cstdint>
#include <utility>
#include <vector>

#include "view/plots/curve_geometry.h"

class Genome;

typedef std::pair<uint32_t, float> PlotPoint;   // position, value
typedef std::vector<PlotPoint> PlotPoints;

// Replaces the row's points and shows its curve when it gets any. Points
// past the row's length are dropped with every point after them; a first
// point past the length fails with "Genome::set_genome_plot: base overflow"
// and leaves the row without points and its curve off.
void set_genome_plot(Genome& row, const PlotPoints& points);

// The segments of the curve that meet the row's view, two vertices each
// (x from the view's left edge), the values filling the lower 90 % of the
// band [lo, hi]. Segments reach past the view where their points do.
std::vector<PlotVertex> user_plot_segments(const Genome& row, float lo, float hi);

// The value of the first point at or after the base x bases from the left
// edge of the row's view; 0 when there is none.
float user_value_at(const Genome& row, float x);

#endif
