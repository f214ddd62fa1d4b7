#ifndef ORRELIN_VIEW_PLOTS_PLOT_DRAWING_H
#define ORRELIN_VIEW_PLOTS_PLOT_DRAWING_H

// The curves drawn with OpenGL, in the inverse of the background colour,
// opaque. Every curve is computed in full before its first vertex is sent,
// so a failure never leaves a primitive open.

class Genome;
class GenomePage;

// The row's switched-on curves in its band [lo, hi], in the order G+C, A+T,
// GC, AT, keto and purine skew, Tm, user plot.
void draw_row_plots(const Genome& row, float lo, float hi);

// The page's conservation curve over the whole vertical window, whatever
// its switch; nothing while fewer than two rows are visible.
void draw_conservation_plot(const GenomePage& page);

#endif
