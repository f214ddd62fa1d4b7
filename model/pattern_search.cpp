/*
 * Runs the forward-strand searches of a three-bit pattern in a three-bit target. Each public
 * overload ends in find_in, which turns its iterators into positions through range_of and the
 * position found back into an iterator through iterator_at. search runs the chosen linear engine
 * through scan_with. On a circular target the starts whose match would cross the origin are then
 * tried one by one with matches_around.
 */
#include "model/pattern_search.h"

#include <algorithm>

#include "pattern_scan.h"

namespace {

// Runs a linear engine over the starts whose match ends by the target's
// last base; on a circular target the starts after them, whose match runs
// through the origin, are then compared around the circle one by one.
uint32_t search(const DNA3Seq& target, const DNA3Seq& pattern, uint32_t from, uint32_t to,
                int circular, bool windowed)
{
    const Forward3 t(target), p(pattern);
    if (!circular)
        return scan_with(windowed, t, p, from, to);
    // An empty pattern matches nowhere on a circle, as the linear engines also return no match for
    // it.
    if (p.len == 0)
        return NO_MATCH;
    // straight is the first start whose match would run past the last base, clamped into [from,
    // to]. Example: target 10, pattern 4, range [2, 10): 10 - 4 + 1 = 7, so starts 2..6 go to the
    // linear engine and starts 7..9 are tried around the circle. When the pattern is longer than
    // the target, straight equals from and every start goes around.
    const uint32_t straight = t.len < p.len ? from : std::max(from, std::min(to, t.len - p.len + 1));
    if (straight > from) {
        // The end passed is the last straight start plus the pattern length, so the engine tries
        // exactly the starts from..straight-1. With the example above that end is 6 + 4 = 10.
        const uint32_t found = scan_with(windowed, t, p, from, straight - 1 + p.len);
        if (found != NO_MATCH)
            return found;
    }
    // matches_around wraps as often as needed, so a pattern longer than the target can still match
    // here.
    for (uint32_t at = straight; at < to; ++at)
        if (matches_around(t, p, at))
            return at;
    return NO_MATCH;
}

DNA3Seq::iterator find_in(const DNA3Seq& target, const DNA3Seq& pattern,
                          const DNA3Seq::iterator& first, const DNA3Seq::iterator& last,
                          int circular, bool windowed)
{
    uint32_t from, to;
    if (!range_of(target, first, last, from, to))
        return target.end();
    return iterator_at(target, search(target, pattern, from, to, circular, windowed));
}

} // namespace

DNA3Seq::iterator find_sequence_range(const DNA3Seq& target, const DNA3Seq& pattern,
                                      const DNA3Seq::iterator& first,
                                      const DNA3Seq::iterator& last, const int& circular)
{
    return find_in(target, pattern, first, last, circular, true);
}

DNA3Seq::iterator find_sequence(const DNA3Seq& target, const DNA3Seq& pattern,
                                const DNA3Seq::iterator& first, const int& circular)
{
    return find_sequence_range(target, pattern, first, target.end(), circular);
}

DNA3Seq::iterator find_sequence(const DNA3Seq& target, const DNA3Seq& pattern, const int& circular)
{
    return find_sequence(target, pattern, target.begin(), circular);
}

DNA3Seq::iterator find_sequence_simple(const DNA3Seq& target, const DNA3Seq& pattern,
                                       const DNA3Seq::iterator& first,
                                       const DNA3Seq::iterator& last, const int& circular)
{
    return find_in(target, pattern, first, last, circular, false);
}

DNA3Seq::iterator find_sequence_simple(const DNA3Seq& target, const DNA3Seq& pattern,
                                       const DNA3Seq::iterator& first, const int& circular)
{
    return find_sequence_simple(target, pattern, first, target.end(), circular);
}

DNA3Seq::iterator find_sequence_simple(const DNA3Seq& target, const DNA3Seq& pattern,
                                       const int& circular)
{
    return find_sequence_simple(target, pattern, target.begin(), circular);
}
