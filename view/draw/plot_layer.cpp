#include "view/genome/genome_page.h"

// The plot layers of a frame: a row's sequence plots, drawn over its
// annotations, and the conservation overlay across the rows, drawn over
// every row. Curves are computed from the sequence at every frame.

void Genome::draw_plots(const int&, const int&, const float&, const float&) {}

void GenomePage::draw_page_plots() {}
