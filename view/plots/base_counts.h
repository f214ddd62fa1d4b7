#ifndef ORRELIN_VIEW_PLOTS_BASE_COUNTS_H
#define ORRELIN_VIEW_PLOTS_BASE_COUNTS_H

// The composition of a window of bases and the statistics the sequence
// plots draw from it.

#include <cstdint>

#include "model/sequence.h"
#include "view/genome/plot_kind.h"

struct BaseCounts {
    uint32_t a = 0, c = 0, g = 0, t = 0;
    uint32_t n = 0;       // N, any other letter
    uint32_t total = 0;   // every base of the window, N and gaps included
};

// The counts of the size bases from base first onward, going on at base 0
// past the last base as often as needed. The sequence must not be empty.
BaseCounts count_window(const DNA3Seq& seq, uint32_t first, uint32_t size);

// The value of a window for one of the six composition kinds (GC, AT and
// the four skews): contents as fractions 0 to 1, skews from -1 to 1.
float composition_value(PlotKind kind, const BaseCounts& counts);

// Where that value lies in the band [lo, hi]: contents from the lower edge
// (0) to the upper edge (1), skews with their zero on the middle line.
float composition_height(PlotKind kind, float value, float lo, float hi);

bool is_composition_kind(PlotKind kind);

#endif
