#ifndef ORRELIN_VIEW_GENOME_PLOT_KIND_H
#define ORRELIN_VIEW_GENOME_PLOT_KIND_H

// The eight curves a row can draw, in the order of its plot switches.

enum class PlotKind {
    GC = 0,
    AT = 1,
    TM = 2,
    GC_SKEW = 3,
    AT_SKEW = 4,
    KETO_SKEW = 5,
    PURINE_SKEW = 6,
    USER = 7
};

const int PLOT_KIND_COUNT = 8;

#endif
