#ifndef ORRELIN_BENCH_VIEW_ECOLI_WINDOW_H
#define ORRELIN_BENCH_VIEW_ECOLI_WINDOW_H

// The five E. coli K-12 rows of ecoli_page.h in a window of 1200 × 800
// pixels, drawn by OSMesa's llvmpipe, the rows at different places, one of
// them through the origin.

#include <memory>

#include <benchmark/benchmark.h>

#include "tests/support/offscreen_gl.h"
#include "view/genome/genome_page.h"

const int WINDOW_WIDTH = 1200, WINDOW_HEIGHT = 800;

struct EcoliWindow {
    OffscreenGL gl{WINDOW_WIDTH, WINDOW_HEIGHT};
    std::unique_ptr<GenomePage> page;

    explicit EcoliWindow(std::unique_ptr<GenomePage> rows);
};

// Zoomed out to the whole genome (the gene track), or to 20 kb across
// (every annotation in its lane).
const int ZOOMED_OUT = 0, ANNOTATION_ZOOM = 10000;

// The one window of the program, made on first use and zoomed to the
// half-width the benchmark is given; null, and the benchmark skipped,
// without the corpus.
EcoliWindow* zoomed_window(benchmark::State& state);

#endif
