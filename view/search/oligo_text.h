#ifndef ORRELIN_VIEW_SEARCH_OLIGO_TEXT_H
#define ORRELIN_VIEW_SEARCH_OLIGO_TEXT_H

// Oligos as the search windows take them: typed with blanks and line breaks
// anywhere and IUPAC codes for degenerate positions.

#include <string>
#include <vector>

#include "model/sequence.h"

// The text without its blanks, tabs and line breaks.
std::string remove_white_space(const std::string& text);

// Every concrete oligo the text stands for, in the engine's expansion
// order; a text of white space alone gives one empty oligo. Throws
// "Unknown base!" for a letter that is no IUPAC code and the engine's
// message for more oligos than it expands.
std::vector<DNA3Seq> oligo_list(const std::string& text);

#endif
