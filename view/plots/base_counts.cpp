#include "view/plots/base_counts.h"

void BaseCounts::add(unsigned code)
{
    switch (code) {
    case BASE_A: ++a; break;
    case BASE_C: ++c; break;
    case BASE_G: ++g; break;
    case BASE_T: ++t; break;
    case BASE_N: ++n; break;
    default: break;
    }
    ++total;
}

void BaseCounts::remove(unsigned code)
{
    switch (code) {
    case BASE_A: --a; break;
    case BASE_C: --c; break;
    case BASE_G: --g; break;
    case BASE_T: --t; break;
    case BASE_N: --n; break;
    default: break;
    }
    --total;
}

BaseCounts count_window(const DNA3Seq& seq, uint32_t first, uint32_t size)
{
    BaseCounts counts;
    DNA3Seq::iterator base = seq.begin() + first % seq.len;
    const DNA3Seq::iterator end = seq.end();
    for (uint32_t i = 0; i < size; ++i) {
        counts.add(base.base());
        if (++base == end)
            base = seq.begin();
    }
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
    return lo + (hi - lo) / 2 * (1 + value);
}

bool is_composition_kind(PlotKind kind)
{
    return kind != PlotKind::TM && kind != PlotKind::USER;
}
