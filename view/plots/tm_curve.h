#ifndef ORRELIN_VIEW_PLOTS_TM_CURVE_H
#define ORRELIN_VIEW_PLOTS_TM_CURVE_H

// The melting-temperature curve of a row: the Tm of each vertex's window
// paired with its perfect complement, 0 °C on the band's lower edge and
// 100 °C on its upper edge (not clamped: a window without a stable duplex
// lies far below). A window holding a base other than A, C, G or T has no
// Tm, so the curve breaks there; real genomes hold runs of N.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/nuc_cruc.h"
#include "model/sequence.h"
#include "view/plots/curve_geometry.h"

class Genome;

// An engine with the unified parameters and the row's [Na+] and strand
// concentration.
NucCruc row_tm_engine(const Genome& row);

// The Tm of the size bases from base first onward (going on at base 0 past
// the last base), none when one of them is not A, C, G or T. Fails with the
// engine's messages when size lies outside its duplex length limits.
std::optional<float> window_tm(NucCruc& engine, const DNA3Seq& seq, uint32_t first, uint32_t size);

// The curve's pieces, x from the view's left edge and y from lo; nothing
// when the row is too short for a duplex of the engine's minimum length.
std::vector<PlotStrip> tm_curve(const Genome& row, float lo);

#endif
