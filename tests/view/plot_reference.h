/*
 * Reference versions of the curves in plain slow code. view_start finds the first base of a view
 * that may wrap past the row's end. Counts keeps a running tally of the four base codes over the
 * sliding window, and height turns that tally into a y value between lo and hi. The two curve
 * builders give one vertex every step columns with x equal to the column, and the == operator lets
 * the tests compare vertices exactly.
 */
#ifndef ORRELIN_TESTS_VIEW_PLOT_REFERENCE_H
#define ORRELIN_TESTS_VIEW_PLOT_REFERENCE_H

// The sequence curves computed the plain way, step by step as they are
// defined: the view start, then one window counted base by base that
// slides along the whole view. The fast paths must give the same vertices.

#include <algorithm>
#include <vector>

#include "engine/nuc_cruc.h"
#include "view/genome/genome.h"
#include "view/genome/plot_kind.h"
#include "view/plots/curve_geometry.h"

namespace plot_reference {

// The base code at index i, where 0 to 3 count as A, C, G and T. The caller must keep i below the
// row's length, because the index is not wrapped here.
inline unsigned code_at(const Genome& row, uint32_t i)
{
    return (row.m_record.seq.begin() + i).base();
}

inline uint32_t view_start(const Genome& row)
{
    // Example: L 1000, w 400, c 0 gives s = 1000 - 400 = 600 and e = 400. When the view spans
    // whole rows, for example L 100, w 50 and c 50, s equals e (both 0), and the start moves on
    // one base to 1.
    const uint32_t L = row.m_length, w = row.m_half_width, c = row.m_center % L;
    uint32_t s = c < w ? L - (w - c) : (c - w) % L;
    const uint32_t e = (c + w) % L;
    if (s == e)
        s = (s + 1) % L;
    return s;
}

// Codes other than 0 to 3 change no count, while W still counts them.
struct Counts {
    int a = 0, c = 0, g = 0, t = 0;
    void change(unsigned code, int by)
    {
        if (code == 0) a += by;
        if (code == 1) c += by;
        if (code == 2) g += by;
        if (code == 3) t += by;
    }
};

// %G+C and %A+T give a straight fraction of the band. Each skew gives a value v from -1 to 1, and
// 0 lands mid-band. Example: a = 2, c = 1, g = 1, t = 1 with W 5 gives a GC_SKEW v of 0 and a
// height of (lo + hi) / 2.
inline float height(PlotKind kind, const Counts& n, uint32_t W, float lo, float hi)
{
    float v = 0;
    switch (kind) {
    case PlotKind::GC: return lo + float(n.c + n.g) / float(W) * (hi - lo);
    case PlotKind::AT: return lo + float(n.a + n.t) / float(W) * (hi - lo);
    case PlotKind::GC_SKEW: v = n.g + n.c == 0 ? 0.0f : float(n.g - n.c) / float(n.g + n.c); break;
    case PlotKind::AT_SKEW: v = n.a + n.t == 0 ? 0.0f : float(n.a - n.t) / float(n.a + n.t); break;
    case PlotKind::KETO_SKEW: v = float(n.g + n.t - n.a - n.c) / float(W); break;
    default: v = float(n.a + n.g - n.c - n.t) / float(W); break;
    }
    return lo + (hi - lo) / 2 * (1 + v);
}

inline PlotStrip composition_curve(const Genome& row, PlotKind kind, float lo, float hi)
{
    const uint32_t L = row.m_length, w = row.m_half_width;
    // Capping the half-window at (L - 1) / 2 keeps W at or below L, so no base is counted twice.
    // The %G+C half-window serves every kind of composition curve.
    const uint32_t half = std::min(row.m_gc_half_window, (L - 1) / 2), W = 2 * half + 1;
    // One vertex per step columns: a half-width of 50 gives step 1 and 100 vertices, and a
    // half-width of 3000 gives step 20.
    const uint32_t step = std::max(1u, w / 150);
    // Adding L before subtracting half keeps the unsigned value from going below zero.
    const uint32_t first = (view_start(row) + L - half) % L;
    Counts n;
    for (uint32_t i = 0; i < W; ++i)
        n.change(code_at(row, (first + i) % L), 1);
    PlotStrip strip;
    // The vertex is taken before the slide, so column j describes the window that starts at first
    // + j. Then the base leaving at the front is removed and the one entering at first + j + W is
    // added.
    for (uint32_t j = 0; j < 2 * w; ++j) {
        if (j % step == 0)
            strip.push_back({float(j), height(kind, n, W, lo, hi)});
        n.change(code_at(row, (first + j) % L), -1);
        n.change(code_at(row, (first + j + W) % L), 1);
    }
    return strip;
}

// The Tm curve of a row of A, C, G and T only, the duplex buffer sliding.
inline PlotStrip tm_curve(const Genome& row, float lo)
{
    const uint32_t L = row.m_length, w = row.m_half_width;
    // The same sliding window as the composition curve, but sized by the Tm half-window.
    const uint32_t half = std::min(row.m_tm_half_window, (L - 1) / 2), W = 2 * half + 1;
    const uint32_t step = std::max(1u, w / 150);
    const uint32_t first = (view_start(row) + L - half) % L;
    NucCruc engine(NN_UNIFIED);
    engine.na_conc = row.m_salt;
    engine.strand_conc = row.m_strand_concentration;
    // Each base is paired with its complement through 3 - code, and any base that is not A, C, G
    // or T throws.
    const auto pair_of = [&](uint32_t i) {
        const unsigned code = code_at(row, i % L);
        if (code > 3)
            throw "NucCruc::Tm: Illegal base!";
        return NucPair(NucCode(code), NucCode(3 - code));
    };
    for (uint32_t i = 0; i < W; ++i)
        engine.duplex_buffer.push_back(pair_of(first + i));
    PlotStrip strip;
    for (uint32_t j = 0; j < 2 * w; ++j) {
        if (j % step == 0)
            strip.push_back({float(j), lo + engine.Tm() / 100});
        engine.duplex_buffer.pop_front();
        engine.duplex_buffer.push_back(pair_of(first + j + W));
    }
    return strip;
}

} // namespace plot_reference

// Exact float equality on x and y only, so that vertices, and containers of them, can be compared
// with EXPECT_EQ.
inline bool operator==(const PlotVertex& a, const PlotVertex& b)
{
    return a.x == b.x && a.y == b.y;
}

#endif
