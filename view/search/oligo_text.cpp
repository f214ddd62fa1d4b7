/*
 * Prepares typed oligo text for the engine: white space is removed, then degenerate codes are
 * expanded.
 */
#include "view/search/oligo_text.h"

#include <algorithm>
#include <iterator>

#include "engine/degenerate_oligo.h"
#include "model/ascii_text.h"

std::string remove_white_space(const std::string& text)
{
    std::string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [](char c) { return !is_space(c); });
    return kept;
}

std::vector<DNA3Seq> oligo_list(const std::string& text)
{
    // White space goes first, so a code split by a line break still reads as one oligo.
    return expand_degenerate_oligo(remove_white_space(text));
}
