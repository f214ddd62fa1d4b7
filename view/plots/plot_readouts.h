#ifndef ORRELIN_VIEW_PLOTS_PLOT_READOUTS_H
#define ORRELIN_VIEW_PLOTS_PLOT_READOUTS_H

// The curves of the row under the mouse, for the readout in the window's
// title: whether each is shown and its value at the mouse.

#include <optional>

#include "view/genome/plot_kind.h"

class GenomePage;

// The row's switch of the curve; 0 when no row is under the mouse.
int has_plot_at_cursor(const GenomePage& page, PlotKind kind);

// The curve's value at the mouse, whether it is shown or not (see
// plot_value_at); 0 when no row is under the mouse, and none for a Tm
// window holding a base other than A, C, G or T.
std::optional<float> plot_at_cursor(const GenomePage& page, PlotKind kind);

#endif
