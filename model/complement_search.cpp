/*
 * Every public overload, windowed or _simple, forwards to one template, so the eight differ only
 * in their argument types and in the windowed flag passed to scan_with. The template pairs a
 * complement view of the target with a forward view of the pattern and scans the whole complement
 * view.
 */
#include "model/complement_search.h"

#include "pattern_scan.h"

namespace {

template <class Target, class Pattern>
typename Target::complement_iterator find_on_complement(const Target& target, const Pattern& pattern,
                                                        bool windowed)
{
    const auto t = complement_view(target);
    const auto p = forward_view(pattern);
    // The scan covers positions 0 to t.len of the complement view. complement_iterator_at turns
    // the position it returns into an iterator over the target's complement strand, the form the
    // callers get.
    return complement_iterator_at(target, scan_with(windowed, t, p, 0, t.len));
}

} // namespace

DNA3Seq::complement_iterator find_complement_sequence(const DNA3Seq& target, const DNA3Seq& pattern)
{
    return find_on_complement(target, pattern, true);
}

DNA3Seq::complement_iterator find_complement_sequence(const DNA3Seq& target, const DNA2Seq& pattern)
{
    return find_on_complement(target, pattern, true);
}

DNA2Seq::complement_iterator find_complement_sequence(const DNA2Seq& target, const DNA2Seq& pattern)
{
    return find_on_complement(target, pattern, true);
}

DNA2Seq::complement_iterator find_complement_sequence(const DNA2Seq& target, const DNA3Seq& pattern)
{
    return find_on_complement(target, pattern, true);
}

DNA3Seq::complement_iterator find_complement_sequence_simple(const DNA3Seq& target,
                                                             const DNA3Seq& pattern)
{
    return find_on_complement(target, pattern, false);
}

DNA3Seq::complement_iterator find_complement_sequence_simple(const DNA3Seq& target,
                                                             const DNA2Seq& pattern)
{
    return find_on_complement(target, pattern, false);
}

DNA2Seq::complement_iterator find_complement_sequence_simple(const DNA2Seq& target,
                                                             const DNA2Seq& pattern)
{
    return find_on_complement(target, pattern, false);
}

DNA2Seq::complement_iterator find_complement_sequence_simple(const DNA2Seq& target,
                                                             const DNA3Seq& pattern)
{
    return find_on_complement(target, pattern, false);
}
