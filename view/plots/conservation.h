#ifndef ORRELIN_VIEW_PLOTS_CONSERVATION_H
#define ORRELIN_VIEW_PLOTS_CONSERVATION_H

// The conservation curve of a page: for columns sampled across the view,
// how alike the bases are that the rows show there, each row from its own
// view start. A column's score is 1 when every row shows the same base and
// 0 when the bases are spread as evenly as five classes (A, T, G, C, N)
// allow; gaps count in no class.

#include <array>
#include <cstdint>
#include <vector>

#include "view/plots/curve_geometry.h"

class Genome;
class GenomePage;

// Counts of A, T, G, C and N, in that order.
typedef std::array<float, 5> BaseCounts5;

struct ConservationColumns {
    uint32_t count;   // one column per base below a zoom of 150, else 300
    uint32_t step;    // bases from one column to the next
};

ConservationColumns conservation_columns(uint32_t zoom);

// Adds the row's base at each column, from the start of its view on,
// going on at base 0 past its last base.
void conservation_score(const Genome& row, std::vector<BaseCounts5>& table, uint32_t step);

// The rows compared: every row when at most one is selected, else the
// selected ones; hidden rows too.
std::vector<const Genome*> conservation_rows(const GenomePage& page);

// The score of a column of k bases (k at least 2).
float conservation_of(const BaseCounts5& column, uint32_t k);

// The curve over the page's whole vertical window; nothing when fewer than
// two rows are visible.
PlotStrip conservation_curve(const GenomePage& page);

#endif
