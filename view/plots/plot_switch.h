/*
 * Maps each plot kind to the row field that holds its switch; any kind not listed, USER included,
 * falls to the user-plot switch.
 */
#ifndef ORRELIN_VIEW_PLOTS_PLOT_SWITCH_H
#define ORRELIN_VIEW_PLOTS_PLOT_SWITCH_H

// The switch of a row that shows one of its eight curves (nonzero: shown).

#include <cstdint>

#include "view/genome/genome.h"
#include "view/genome/plot_kind.h"

// Returning a reference lets the toggles flip a switch in place.
inline int32_t& plot_switch(Genome& row, PlotKind kind)
{
    switch (kind) {
    case PlotKind::GC: return row.m_gc_plot;
    case PlotKind::AT: return row.m_at_plot;
    case PlotKind::TM: return row.m_tm_plot;
    case PlotKind::GC_SKEW: return row.m_gc_skew_plot;
    case PlotKind::AT_SKEW: return row.m_at_skew_plot;
    case PlotKind::KETO_SKEW: return row.m_keto_skew_plot;
    case PlotKind::PURINE_SKEW: return row.m_purine_skew_plot;
    default: return row.m_user_plot;
    }
}

inline int32_t plot_switch(const Genome& row, PlotKind kind)
{
    // The const_cast only reuses the mapping; the value is returned, so the row is never written.
    return plot_switch(const_cast<Genome&>(row), kind);
}

#endif
