#ifndef ORRELIN_VIEW_PLOTS_PLOT_VALUES_H
#define ORRELIN_VIEW_PLOTS_PLOT_VALUES_H

// The value of a row's curve at one base, for the readout under the mouse.
// The window is the row's half-window on each side of the base as set,
// however short the sequence: a window longer than the sequence goes round
// it as often as needed.

#include <optional>

#include "view/genome/plot_kind.h"

class Genome;

// The value at the base x bases from the left edge of the row's view: the
// contents in per cent, the skews as ratios, the Tm in °C, the user plot in
// the file's unit. None for a Tm window holding a base other than A, C, G
// or T. An empty row has the value 0.
std::optional<float> plot_value_at(const Genome& row, PlotKind kind, float x);

#endif
