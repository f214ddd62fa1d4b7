#ifndef ORRELIN_VIEW_PLOTS_PLOT_TOGGLES_H
#define ORRELIN_VIEW_PLOTS_PLOT_TOGGLES_H

// The commands that switch curves on and off.

#include "view/genome/plot_kind.h"

class GenomePage;

// Flips the curve's switch in every selected row, hidden ones too, and
// returns 1; a row without user plot points keeps its user curve off.
// Without a selected row nothing changes, the status title asks for one,
// and the result is 0.
int toggle_plot(GenomePage& page, PlotKind kind);

// Flips the page's conservation curve; always 1.
int toggle_conservation_plot(GenomePage& page);

#endif
