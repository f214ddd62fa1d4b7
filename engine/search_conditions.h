#ifndef ORRELIN_ENGINE_SEARCH_CONDITIONS_H
#define ORRELIN_ENGINE_SEARCH_CONDITIONS_H

// What an oligo search asks of a genome window and of the matches it keeps,
// gathered once from the search's arguments and handed down to every step
// of the fast and the plain way alike.

#include <cstdint>

struct SearchConditions {
    float na;          // salt concentration of the duplexes' Tm
    float strand;      // strand concentration of the duplexes' Tm
    float identity;    // share of matched pairs a duplex needs for a Tm
    float tm_min;      // a window passes when its Tm reaches this
    uint32_t n_exact;  // matched pairs needed at the oligo's tested end
    uint32_t min_len;  // amplicon lengths kept, both bounds inclusive
    int32_t max_len;
};

// Throws "Please use a Tm identity < 1.0" for an identity above 1.
inline void check_conditions(const SearchConditions& c)
{
    if (c.identity > 1.0f)
        throw "Please use a Tm identity < 1.0";
}

#endif
