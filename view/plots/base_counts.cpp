/*
 * Counts the bases of a window that wraps round the sequence and turns those counts into the
 * composition statistics the row curves draw. count_window feeds composition_value, and
 * composition_height places that value between a band's edges; is_composition_kind tells which
 * plot kinds take this path.
 */
#include "view/plots/base_counts.h"

BaseCounts count_window(const DNA3Seq& seq, uint32_t first, uint32_t size)
{
    // Counted by code into a table rather than through a switch: bases
    // follow no pattern a branch could guess.
    uint32_t by_code[8] = {};
    // The start is reduced modulo the length, so a first past the end still lands on a base; a
    // length of 0 would divide by zero, hence the non-empty rule.
    DNA3Seq::iterator base = seq.begin() + first % seq.len;
    const DNA3Seq::iterator end = seq.end();
    for (uint32_t i = 0; i < size; ++i) {
        // Masking with 7 keeps every code inside the eight-slot table; slots that are not read
        // below are counted and then dropped.
        ++by_code[base.base() & 7];
        if (++base == end)
            base = seq.begin();
    }
    BaseCounts counts;
    counts.a = by_code[BASE_A];
    counts.c = by_code[BASE_C];
    counts.g = by_code[BASE_G];
    counts.t = by_code[BASE_T];
    counts.n = by_code[BASE_N];
    // total is size, not the sum of the five counts, so bases in dropped slots still lower the
    // contents.
    counts.total = size;
    return counts;
}

namespace {

// (x - y) / (x + y), 0 when both are 0.
float skew(uint32_t x, uint32_t y)
{
    const uint32_t sum = x + y;
    return sum == 0 ? 0.0f : (float(x) - float(y)) / float(sum);
}

} // namespace

float composition_value(PlotKind kind, const BaseCounts& n)
{
    const float total = float(n.total);
    switch (kind) {
    case PlotKind::GC: return float(n.c + n.g) / total;
    case PlotKind::AT: return float(n.a + n.t) / total;
    case PlotKind::GC_SKEW: return skew(n.g, n.c);
    case PlotKind::AT_SKEW: return skew(n.a, n.t);
    case PlotKind::KETO_SKEW: return (float(n.g + n.t) - float(n.a + n.c)) / total;
    case PlotKind::PURINE_SKEW: return (float(n.a + n.g) - float(n.c + n.t)) / total;
    default: return 0.0f;
    }
}

float composition_height(PlotKind kind, float value, float lo, float hi)
{
    if (kind == PlotKind::GC || kind == PlotKind::AT)
        return lo + value * (hi - lo);
    // A skew of -1 lands on lo, 0 on the middle line and 1 on hi; for example, 0.5 in [0, 2] gives
    // 1.5.
    return lo + (hi - lo) / 2 * (1 + value);
}

bool is_composition_kind(PlotKind kind)
{
    // Every kind but TM and USER counts as a composition kind.
    return kind != PlotKind::TM && kind != PlotKind::USER;
}
