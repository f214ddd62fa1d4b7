/*
 * Computes melting temperatures for the windows of a row. row_tm_engine configures a NucCruc, and
 * window_tm fills its duplex buffer with each base and its partner and then asks for the Tm.
 * tm_curve walks the vertex positions with one engine reused for every window, and starts a new
 * strip after each window without a Tm.
 */
#include "view/plots/tm_curve.h"

#include "view/genome/genome.h"

NucCruc row_tm_engine(const Genome& row)
{
    NucCruc engine(NN_UNIFIED);
    engine.na_conc = row.m_salt;
    engine.strand_conc = row.m_strand_concentration;
    return engine;
}

std::optional<float> window_tm(NucCruc& engine, const DNA3Seq& seq, uint32_t first, uint32_t size)
{
    DuplexBuffer& pairs = engine.duplex_buffer;
    // The buffer is cleared on each call because the engine is reused from window to window.
    pairs.clear();
    DNA3Seq::iterator base = seq.begin() + first % seq.len;
    const DNA3Seq::iterator end = seq.end();
    for (uint32_t i = 0; i < size; ++i) {
        const unsigned code = base.base();
        if (code > BASE_T)
            return std::nullopt;
        // Each code is paired with BASE_T minus that code as its partner.
        pairs.emplace_back(NucCode(code), NucCode(BASE_T - code));
        if (++base == end)
            base = seq.begin();
    }
    return engine.Tm();
}

std::vector<PlotStrip> tm_curve(const Genome& row, float lo)
{
    std::vector<PlotStrip> strips;
    if (row.m_length == 0)
        return strips;
    const CurveGeometry g = curve_geometry(row, row.m_tm_half_window);
    NucCruc engine = row_tm_engine(row);
    // Windows shorter than the engine's minimum duplex length give no curve at all.
    if (g.window < engine.min_duplex_len)
        return strips;
    // broken starts true so the first window with a Tm opens a strip; each missing Tm ends the
    // current strip.
    bool broken = true;
    for (uint32_t j = 0; j < g.positions; j += g.step) {
        const std::optional<float> tm = window_tm(engine, row.m_record.seq, g.window_start(j, row.m_length), g.window);
        if (!tm) {
            broken = true;
            continue;
        }
        if (broken)
            strips.emplace_back();
        broken = false;
        // y is lo + Tm / 100, so 65 °C sits 0.65 above lo and 100 °C one unit above it.
        strips.back().push_back({float(j), lo + *tm / 100});
    }
    return strips;
}
