/*
 * Computes a curve's readout value at one base. It finds the base under x and its centred window,
 * then asks the Tm engine or the base counts; user data goes to user_value_at.
 */
#include "view/plots/plot_values.h"

#include "view/genome/genome.h"
#include "view/genome/view_range.h"
#include "view/plots/base_counts.h"
#include "view/plots/tm_curve.h"
#include "view/plots/user_plot.h"

namespace {

// The first base of the window of 2 × half + 1 bases centred on the base.
uint32_t window_first(uint32_t base, uint32_t half, uint32_t length)
{
    // half is reduced modulo the length before the subtraction, so a half wider than the sequence
    // still stays non-negative: base 2, half 7 and length 5 give (2 + 5 - 2) mod 5 = 0.
    return uint32_t((uint64_t(base) + length - half % length) % length);
}

} // namespace

std::optional<float> plot_value_at(const Genome& row, PlotKind kind, float x)
{
    if (kind == PlotKind::USER)
        return user_value_at(row, x);
    const uint32_t length = row.m_length;
    if (length == 0)
        return 0.0f;
    const uint32_t base = base_at_offset(row, x);
    const DNA3Seq& seq = row.m_record.seq;
    if (kind == PlotKind::TM) {
        const uint32_t half = row.m_tm_half_window;
        NucCruc engine = row_tm_engine(row);
        // Unlike in curve_geometry, half is not capped by the length here, so the window can wrap
        // more than once.
        return window_tm(engine, seq, window_first(base, half, length), 2 * half + 1);
    }
    const uint32_t half = row.m_gc_half_window;
    const float value = composition_value(kind, count_window(seq, window_first(base, half, length), 2 * half + 1));
    // The contents are scaled to per cent, so 0.42 reads as 42.
    return kind == PlotKind::GC || kind == PlotKind::AT ? 100 * value : value;
}
