/*
 * Each public search passes to one of two helpers with a window flag, true for find_sequence and
 * false for find_sequence_simple. find_in takes a two-bit target and an iterator range, and
 * find_whole scans a whole target where the target and pattern differ in kind. Both turn the
 * scanner's offset back into an iterator of the target.
 */
#include "model/two_bit_search.h"

#include "pattern_scan.h"

namespace {

DNA2Seq::iterator find_in(const DNA2Seq& target, const DNA2Seq& pattern,
                          const DNA2Seq::iterator& first, const DNA2Seq::iterator& last,
                          bool windowed)
{
    uint32_t from, to;
    // A range that range_of cannot turn into offsets gives target.end() without scanning.
    if (!range_of(target, first, last, from, to))
        return target.end();
    // Forward views of both sequences, which scan_with reads.
    const Forward2 t(target), p(pattern);
    return iterator_at(target, scan_with(windowed, t, p, from, to));
}

template <class Target, class Pattern>
typename Target::iterator find_whole(const Target& target, const Pattern& pattern, bool windowed)
{
    const auto t = forward_view(target);
    const auto p = forward_view(pattern);
    // The scan covers offsets 0 up to the view's length.
    return iterator_at(target, scan_with(windowed, t, p, 0, t.len));
}

} // namespace

DNA2Seq::iterator find_sequence_range(const DNA2Seq& target, const DNA2Seq& pattern,
                                      const DNA2Seq::iterator& first,
                                      const DNA2Seq::iterator& last)
{
    return find_in(target, pattern, first, last, true);
}

// The shorter overloads fill in target.end() as the range's end and target.begin() as its start.
DNA2Seq::iterator find_sequence(const DNA2Seq& target, const DNA2Seq& pattern,
                                const DNA2Seq::iterator& first)
{
    return find_sequence_range(target, pattern, first, target.end());
}

DNA2Seq::iterator find_sequence(const DNA2Seq& target, const DNA2Seq& pattern)
{
    return find_sequence(target, pattern, target.begin());
}

DNA3Seq::iterator find_sequence(const DNA3Seq& target, const DNA2Seq& pattern)
{
    return find_whole(target, pattern, true);
}

DNA2Seq::iterator find_sequence(const DNA2Seq& target, const DNA3Seq& pattern)
{
    return find_whole(target, pattern, true);
}

// The same chain without the window, through find_in with windowed false.
DNA2Seq::iterator find_sequence_simple(const DNA2Seq& target, const DNA2Seq& pattern,
                                       const DNA2Seq::iterator& first,
                                       const DNA2Seq::iterator& last)
{
    return find_in(target, pattern, first, last, false);
}

DNA2Seq::iterator find_sequence_simple(const DNA2Seq& target, const DNA2Seq& pattern,
                                       const DNA2Seq::iterator& first)
{
    return find_sequence_simple(target, pattern, first, target.end());
}

DNA2Seq::iterator find_sequence_simple(const DNA2Seq& target, const DNA2Seq& pattern)
{
    return find_sequence_simple(target, pattern, target.begin());
}

DNA3Seq::iterator find_sequence_simple(const DNA3Seq& target, const DNA2Seq& pattern)
{
    return find_whole(target, pattern, false);
}

DNA2Seq::iterator find_sequence_simple(const DNA2Seq& target, const DNA3Seq& pattern)
{
    return find_whole(target, pattern, false);
}
