#ifndef ORRELIN_VIEW_PLOTS_USER_PLOT_FILE_H
#define ORRELIN_VIEW_PLOTS_USER_PLOT_FILE_H

// Reading a user plot file into the rows of a page. The file is a list of
// blocks of data lines (see plot_line.h). A block goes to every row whose
// sequence identifiers its header names; a block whose header names an
// annotation is placed at that annotation's first base of the one row it
// is read for; the data before the first header goes to the selected rows
// (to the page's only row when the file has no header and that row is not
// selected). Failures are thrown message texts and end the load; the blocks
// given to rows before stay with them.

#include <istream>
#include <string>

class GenomePage;

void load_genome_plot(GenomePage& page, const std::string& path);

// The same from a stream already open.
void read_genome_plot(GenomePage& page, std::istream& in);

#endif
