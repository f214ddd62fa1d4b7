#ifndef ORRELIN_VIEW_PLOTS_PLOT_LINE_H
#define ORRELIN_VIEW_PLOTS_PLOT_LINE_H

// One line of a user plot file. A line's kind is told by its first
// character that is not white space: none a blank line, '#' a comment, '>'
// a header naming the genome or annotation of the block that follows, and
// anything else data of the current block.
//
// Data: two numbers while the block's run counter is 0 are one point
// (position, value). Any other line is a run of values, one point per
// value at the counter's position, which then grows by one; once a run has
// begun every data line of the block goes on with it.

#include <cstdint>
#include <string>

#include "view/plots/user_plot.h"

enum PlotLineKind {
    PLOT_BLANK = 0,
    PLOT_HEADER = 1,
    PLOT_DATA = 2,
    PLOT_COMMENT = 3
};

// The kind of the line; a data line's points are appended to the block's.
// Fails with "Unable to read genome plot value" for a value beyond the
// range of a float, and with "Unable to read genome plot position" for a
// position below 0 or beyond 32 bits.
PlotLineKind classify_plot_line(const std::string& line, PlotPoints& points, uint32_t& counter);

// The identifier of a header line: its first word after the '>'.
std::string header_identifier(const std::string& line);

#endif
