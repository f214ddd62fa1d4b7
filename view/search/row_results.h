#ifndef ORRELIN_VIEW_SEARCH_ROW_RESULTS_H
#define ORRELIN_VIEW_SEARCH_ROW_RESULTS_H

// How a row takes in the results of one engine search: the steps that the
// oligo searches and Find share.

#include "view/genome/genome.h"

// Drops the row's hits and matches.
void forget_results(Genome& row);

// Shows "Searching " and the row's title in the window's title.
void show_searching(const Genome& row);

// The hits become the row's, the matches are put in order of their start,
// and the row is centred on its first result.
void take_results(Genome& row, AnnotationRefList hits);

#endif
