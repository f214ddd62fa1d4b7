#ifndef ORRELIN_MODEL_PATTERN_SCAN_H
#define ORRELIN_MODEL_PATTERN_SCAN_H

// The engines behind the pattern searches, shared by every pair of packed
// types and by both strands. A search reads its target and its pattern
// through views that give the code of base i, so one engine serves the
// three-bit and the two-bit packing, forward or on the complement strand.
// Positions are plain numbers here; the public searches turn them into
// iterators.

#include <cstdint>

#include "model/dna2seq.h"
#include "model/packed_group.h"
#include "model/sequence.h"

const uint32_t NO_MATCH = UINT32_MAX;

// A packed sequence read code by code; a window holds Window codes of
// Bits bits each, 24 bits for the three-bit packing and one byte for the
// two-bit one.
template <class Seq, int Bits, int Window>
struct PackedView {
    enum { BITS = Bits, WINDOW = Window };
    const unsigned char* data;
    uint32_t len;
    explicit PackedView(const Seq& s) : data(s.data), len(s.len) {}
};

struct Forward3 : PackedView<DNA3Seq, 3, 8> {
    using PackedView::PackedView;
    unsigned operator()(uint32_t i) const { return packed_code(data, i); }
};

// The complement strand read from the last base down: code i is the
// complement of base len - 1 - i.
struct Complement3 : PackedView<DNA3Seq, 3, 8> {
    using PackedView::PackedView;
    unsigned operator()(uint32_t i) const { return complement_code(packed_code(data, len - 1 - i)); }
};

struct Forward2 : PackedView<DNA2Seq, 2, 4> {
    using PackedView::PackedView;
    unsigned operator()(uint32_t i) const { return packed2_code(data, i); }
};

struct Complement2 : PackedView<DNA2Seq, 2, 4> {
    using PackedView::PackedView;
    unsigned operator()(uint32_t i) const { return 3 - packed2_code(data, len - 1 - i); }
};

inline Forward3 forward_view(const DNA3Seq& s) { return Forward3(s); }
inline Forward2 forward_view(const DNA2Seq& s) { return Forward2(s); }
inline Complement3 complement_view(const DNA3Seq& s) { return Complement3(s); }
inline Complement2 complement_view(const DNA2Seq& s) { return Complement2(s); }

// Whether pattern bases from..len-1 equal the target bases that follow
// `at`; the caller sees that the pattern ends within the target.
template <class Target, class Pattern>
bool rest_matches(const Target& t, const Pattern& p, uint32_t at, uint32_t from)
{
    for (uint32_t j = from; j < p.len; ++j)
        if (t(at + j) != p(j))
            return false;
    return true;
}

// The same on a circle: the target's base 0 follows its last base, as
// often as the pattern needs.
template <class Target, class Pattern>
bool matches_around(const Target& t, const Pattern& p, uint32_t at)
{
    uint32_t i = at;
    for (uint32_t j = 0; j < p.len; ++j) {
        if (t(i) != p(j))
            return false;
        if (++i == t.len)
            i = 0;
    }
    return true;
}

// The base-by-base engine: the first match that begins at or after `from`
// and ends before `to`.
template <class Target, class Pattern>
uint32_t scan_simple(const Target& t, const Pattern& p, uint32_t from, uint32_t to)
{
    if (p.len == 0 || to < from || to - from < p.len)
        return NO_MATCH;
    for (uint32_t at = from; at <= to - p.len; ++at)
        if (rest_matches(t, p, at, 0))
            return at;
    return NO_MATCH;
}

// The pattern's first window of codes as the target's window holds them;
// a value no window can take when the pattern opens with a code the
// target cannot hold (an N sought in a two-bit target).
template <class Target, class Pattern>
uint32_t window_prefix(const Pattern& p)
{
    uint32_t value = 0;
    for (uint32_t j = 0; j < uint32_t(Target::WINDOW); ++j) {
        const unsigned code = p(j);
        if (code >> Target::BITS)
            return NO_MATCH;
        value = (value << Target::BITS) | code;
    }
    return value;
}

// The same, or no value at all when no match can lie within [from, to).
template <class Target, class Pattern>
uint32_t prefix_within(const Pattern& p, uint32_t from, uint32_t to)
{
    if (to < from || to - from < p.len)
        return NO_MATCH;
    return window_prefix<Target>(p);
}

// Rolls the window of the codes from `at` on over the target.
template <class Target>
class RollingWindow {
public:
    RollingWindow(const Target& t, uint32_t at) : target(t), next(at), value(0)
    {
        for (int k = 1; k < Target::WINDOW; ++k)
            value = (value << Target::BITS) | target(next++);
    }
    // The window of the codes from the next start on.
    uint32_t advance()
    {
        value = ((value << Target::BITS) | target(next++)) & MASK;
        return value;
    }

private:
    static constexpr uint32_t MASK = (1u << (Target::BITS * Target::WINDOW)) - 1;
    const Target& target;
    uint32_t next;
    uint32_t value;
};

// The windowed engine for patterns at least a window long: one shift and
// one comparison a base; the rest of the pattern is compared only where its
// first window matches. Same result as the base-by-base engine.
template <class Target, class Pattern>
uint32_t scan_windowed(const Target& t, const Pattern& p, uint32_t from, uint32_t to)
{
    const uint32_t prefix = prefix_within<Target>(p, from, to);
    if (prefix == NO_MATCH)
        return NO_MATCH;
    RollingWindow<Target> window(t, from);
    for (uint32_t at = from; at <= to - p.len; ++at)
        if (window.advance() == prefix && rest_matches(t, p, at, Target::WINDOW))
            return at;
    return NO_MATCH;
}

// The same on a forward three-bit target, the path every genome search
// takes: the windows that start in one group all lie in that group and the
// next, so two whole-group reads serve eight windows.
template <class Pattern>
uint32_t scan_windowed(const Forward3& t, const Pattern& p, uint32_t from, uint32_t to)
{
    const uint32_t prefix = prefix_within<Forward3>(p, from, to);
    if (prefix == NO_MATCH)
        return NO_MATCH;
    const uint32_t last_start = to - p.len;
    for (uint32_t group = from / 8, k = from % 8;; ++group, k = 0) {
        const uint32_t base = group * 8;
        const unsigned char* bytes = t.data + 3 * group;
        uint64_t pair = uint64_t(group_value(bytes)) << 24;
        if (t.len - base > 8)
            pair |= group_value(bytes + 3);
        const bool last_group = last_start - base < 8;
        const uint32_t end = last_group ? last_start - base + 1 : 8;
        for (; k < end; ++k) {
            const uint32_t window = uint32_t(pair >> (24 - 3 * k)) & 0xFFFFFF;
            if (window == prefix && rest_matches(t, p, base + k, Forward3::WINDOW))
                return base + k;
        }
        if (last_group)
            return NO_MATCH;
    }
}

// The windowed engine where the pattern fills a window, else the simple one.
template <class Target, class Pattern>
uint32_t scan(const Target& t, const Pattern& p, uint32_t from, uint32_t to)
{
    if (p.len >= uint32_t(Target::WINDOW))
        return scan_windowed(t, p, from, to);
    return scan_simple(t, p, from, to);
}

// Patterns from this length on are searched by sampling a forward
// three-bit target rather than by rolling a window over every base.
const uint32_t SAMPLED_PATTERN = 16;

// The sampled engine: an occurrence of a pattern of length m holds the
// pattern's windows at offsets 0 .. m - 8 whole, so a window read every
// `step` bases (step <= m - 7) falls wholly inside any occurrence, at one of
// the first `step` offsets of the pattern. Only where a sampled window is one
// of those are the starts it implies compared in full, in ascending order,
// each start from exactly one sample: the same result as the windowed
// engine, with a read every few bases instead of a shift at every one.
template <class Pattern>
class SampledScan {
public:
    static constexpr uint32_t MAX_STEP = 32;

    explicit SampledScan(const Pattern& pattern) : p(pattern)
    {
        step = p.len - Forward3::WINDOW + 1 < MAX_STEP ? p.len - Forward3::WINDOW + 1 : MAX_STEP;
        for (uint32_t o = 0; o < step; ++o) {
            uint32_t value = 0;
            for (uint32_t j = o; j < o + uint32_t(Forward3::WINDOW); ++j)
                value = (value << Forward3::BITS) | p(j);
            windows[o] = value;
            filter[bucket(value) / 64] |= uint64_t(1) << (bucket(value) % 64);
        }
    }

    uint32_t operator()(const Forward3& t, uint32_t from, uint32_t to) const
    {
        if (to < from || to - from < p.len)
            return NO_MATCH;
        const uint32_t last_start = to - p.len;
        // A window at `at` lies within an occurrence that ends by `to`.
        for (uint64_t at = from; at <= uint64_t(last_start) + step - 1; at += step) {
            const uint32_t window = window_at(t, uint32_t(at));
            const uint32_t b = bucket(window);
            if (!(filter[b / 64] >> (b % 64) & 1))
                continue;
            for (uint32_t o = step; o-- > 0;) {
                if (windows[o] != window || at < uint64_t(from) + o)
                    continue;
                const uint32_t start = uint32_t(at) - o;
                if (start > last_start)
                    return NO_MATCH;
                if (rest_matches(t, p, start, 0))
                    return start;
            }
        }
        return NO_MATCH;
    }

private:
    const Pattern& p;
    uint32_t step;
    uint32_t windows[MAX_STEP];
    uint64_t filter[64] = {};   // a bit for each bucket of the windows sought

    // A multiplicative hash: the codes of A, C, G and T leave every third
    // bit of a window clear, which folding the bits alone would keep.
    static uint32_t bucket(uint32_t window) { return (window * 0x9E3779B1u) >> 20; }

    // The eight codes from base `at` on, the first in the highest bits.
    static uint32_t window_at(const Forward3& t, uint32_t at)
    {
        const uint32_t group = at / 8, k = at % 8;
        const unsigned char* bytes = t.data + 3 * group;
        uint64_t pair = uint64_t(group_value(bytes)) << 24;
        if (k > 0)
            pair |= group_value(bytes + 3);
        return uint32_t(pair >> (24 - 3 * k)) & 0xFFFFFF;
    }
};

// Every genome search comes here: the sampled engine for long patterns.
template <class Pattern>
uint32_t scan(const Forward3& t, const Pattern& p, uint32_t from, uint32_t to)
{
    if (p.len >= SAMPLED_PATTERN)
        return SampledScan<Pattern>(p)(t, from, to);
    if (p.len >= uint32_t(Forward3::WINDOW))
        return scan_windowed(t, p, from, to);
    return scan_simple(t, p, from, to);
}

// The engine a public search asks for: the windowed one where the pattern
// fills a window, or the base-by-base one throughout.
template <class Target, class Pattern>
uint32_t scan_with(bool windowed, const Target& t, const Pattern& p, uint32_t from, uint32_t to)
{
    return windowed ? scan(t, p, from, to) : scan_simple(t, p, from, to);
}

// The range of two iterators into a target as positions; false when it is
// empty or does not lie in the target, so that nothing is read outside it.
template <class Seq>
bool range_of(const Seq& target, const typename Seq::iterator& first,
              const typename Seq::iterator& last, uint32_t& from, uint32_t& to)
{
    if (first.index < 0 || last.index <= first.index || uint32_t(last.index) > target.len)
        return false;
    from = uint32_t(first.index);
    to = uint32_t(last.index);
    return true;
}

template <class Seq>
typename Seq::iterator iterator_at(const Seq& target, uint32_t position)
{
    return position == NO_MATCH ? target.end() : target.begin() + position;
}

// Position i of a complement view is base len - 1 - i of the target.
template <class Seq>
typename Seq::complement_iterator complement_iterator_at(const Seq& target, uint32_t position)
{
    if (position == NO_MATCH)
        return target.complement_end();
    return target.complement_end() - (int64_t(target.len) - position);
}

#endif
