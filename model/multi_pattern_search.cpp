/*
 * Finds where either of two patterns first starts in a DNA2Seq or DNA3Seq, and counts every
 * occurrence of a set of patterns, appending one entry per occurrence. When the shortest pattern
 * is shorter than Target::WINDOW bases, each pattern is scanned on its own. Otherwise one rolling
 * window over the target is compared by value with each pattern's precomputed first window, and
 * only equal windows go on to a full comparison. The public overloads only fix the sequence types
 * and whether an entry is a pattern's index or its address.
 */
#include "model/multi_pattern_search.h"

#include <algorithm>

#include "pattern_scan.h"

namespace {

// Whether the whole pattern matches at `at`, its first window already
// compared by value.
template <class Target, class Pattern>
bool matches_from_window(const Target& t, const Pattern& p, uint32_t prefix, uint32_t window,
                         uint32_t at)
{
    // A pattern may be longer than the shortest one the loop is bounded by, so its length is
    // checked against what is left of the target before the rest is compared; at never exceeds
    // t.len, so the subtraction cannot wrap.
    return window == prefix && p.len <= t.len - at && rest_matches(t, p, at, Target::WINDOW);
}

template <class Target, class Pattern>
uint32_t scan_either(const Target& t, const Pattern& a, const Pattern& b)
{
    const uint32_t shortest = std::min(a.len, b.len);
    // An empty pattern matches nowhere, as does any pattern when the target is shorter than the
    // shortest pattern.
    if (shortest == 0 || t.len < shortest)
        return NO_MATCH;
    // Too short for a window: the result is a's first position if a occurs at all, and only
    // otherwise b's.
    if (shortest < uint32_t(Target::WINDOW)) {
        const uint32_t found = scan_simple(t, a, 0, t.len);
        return found != NO_MATCH ? found : scan_simple(t, b, 0, t.len);
    }
    const uint32_t prefix_a = window_prefix<Target>(a), prefix_b = window_prefix<Target>(b);
    RollingWindow<Target> window(t, 0);
    // The last start tried is the last where the shortest pattern still fits: t.len 10 and
    // shortest 4 try starts 0 to 6.
    for (uint32_t at = 0; at <= t.len - shortest; ++at) {
        const uint32_t w = window.advance();
        // Both patterns are tried at each start before moving on, so the earliest start of either
        // wins.
        if (matches_from_window(t, a, prefix_a, w, at) || matches_from_window(t, b, prefix_b, w, at))
            return at;
    }
    return NO_MATCH;
}

template <class Seq, class PatternSeq>
typename Seq::iterator find_either(const Seq& target, const PatternSeq& a, const PatternSeq& b)
{
    return iterator_at(target, scan_either(forward_view(target), forward_view(a), forward_view(b)));
}

// Every occurrence of each pattern in turn, for patterns shorter than a
// window.
template <class Target, class Patterns, class Entry, class MakeEntry>
int count_pattern_by_pattern(const Target& t, const Patterns& patterns, std::list<Entry>& found,
                             MakeEntry entry)
{
    int count = 0;
    unsigned index = 0;
    for (const auto& pattern : patterns) {
        const auto p = forward_view(pattern);
        // The next search begins one base after the last match, so overlapping occurrences each
        // count.
        for (uint32_t at = scan_simple(t, p, 0, t.len); at != NO_MATCH;
             at = scan_simple(t, p, at + 1, t.len)) {
            // Entries come pattern by pattern, and in position order within each pattern.
            found.push_back(entry(index, pattern));
            ++count;
        }
        ++index;
    }
    return count;
}

// One pass of the window over the target, each start tried against every
// pattern whose first window it equals.
template <class Target, class Patterns, class Entry, class MakeEntry>
int count_in_one_pass(const Target& t, const Patterns& patterns, uint32_t shortest,
                      std::list<Entry>& found, MakeEntry entry)
{
    // Prefixes are stored in pattern order, so index picks the prefix of the pattern being tried.
    std::vector<uint32_t> prefixes;
    prefixes.reserve(patterns.size());
    for (const auto& pattern : patterns)
        prefixes.push_back(window_prefix<Target>(forward_view(pattern)));
    int count = 0;
    RollingWindow<Target> window(t, 0);
    for (uint32_t at = 0; at <= t.len - shortest; ++at) {
        const uint32_t w = window.advance();
        unsigned index = 0;
        for (const auto& pattern : patterns) {
            if (matches_from_window(t, forward_view(pattern), prefixes[index], w, at)) {
                // Here entries come in position order, and in pattern order at the same start.
                found.push_back(entry(index, pattern));
                ++count;
            }
            ++index;
        }
    }
    return count;
}

template <class Seq, class Patterns, class Entry, class MakeEntry>
int count_matches(const Seq& target, const Patterns& patterns, std::list<Entry>& found,
                  MakeEntry entry)
{
    if (patterns.empty())
        return 0;
    uint32_t shortest = UINT32_MAX;
    for (const auto& pattern : patterns)
        shortest = std::min(shortest, pattern.len);
    typedef decltype(forward_view(target)) Target;
    const Target t(target);
    // A zero-length pattern makes the whole count 0, whatever the other patterns are.
    if (shortest == 0 || t.len < shortest)
        return 0;
    if (shortest < uint32_t(Target::WINDOW))
        return count_pattern_by_pattern(t, patterns, found, entry);
    return count_in_one_pass(t, patterns, shortest, found, entry);
}

const auto by_index = [](unsigned index, const auto&) { return index; };
// The address points into the caller's list and is valid only while that element lives.
const auto by_address = [](unsigned, const auto& pattern) { return &pattern; };

} // namespace

DNA3Seq::iterator find_either_sequence(const DNA3Seq& target, const DNA3Seq& a, const DNA3Seq& b)
{
    return find_either(target, a, b);
}

DNA3Seq::iterator find_either_sequence(const DNA3Seq& target, const DNA2Seq& a, const DNA2Seq& b)
{
    return find_either(target, a, b);
}

DNA2Seq::iterator find_either_sequence(const DNA2Seq& target, const DNA2Seq& a, const DNA2Seq& b)
{
    return find_either(target, a, b);
}

DNA2Seq::iterator find_either_sequence(const DNA2Seq& target, const DNA3Seq& a, const DNA3Seq& b)
{
    return find_either(target, a, b);
}

int count_sequence_matches(const DNA3Seq& target, const std::vector<DNA3Seq>& patterns,
                           std::list<unsigned>& found)
{
    return count_matches(target, patterns, found, by_index);
}

int count_sequence_matches(const DNA3Seq& target, const std::list<DNA3Seq>& patterns,
                           std::list<const DNA3Seq*>& found)
{
    return count_matches(target, patterns, found, by_address);
}

int count_sequence_matches(const DNA2Seq& target, const std::vector<DNA2Seq>& patterns,
                           std::list<unsigned>& found)
{
    return count_matches(target, patterns, found, by_index);
}

int count_sequence_matches(const DNA2Seq& target, const std::list<DNA2Seq>& patterns,
                           std::list<const DNA2Seq*>& found)
{
    return count_matches(target, patterns, found, by_address);
}
