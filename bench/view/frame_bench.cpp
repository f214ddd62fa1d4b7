#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <memory>
#include <utility>

#include "ecoli_page.h"
#include "tests/support/offscreen_gl.h"
#include "view/draw/glyph_font.h"
#include "view/genome/genome_page.h"

namespace {

const int WIDTH = 1200, HEIGHT = 800;

// The five E. coli K-12 rows in a window of 1200 × 800 pixels, drawn by
// OSMesa's llvmpipe.
struct EcoliWindow {
    OffscreenGL gl{WIDTH, HEIGHT};
    std::unique_ptr<GenomePage> page;

    explicit EcoliWindow(std::unique_ptr<GenomePage> rows) : page(std::move(rows))
    {
        page->set_rows(5);
        page->init_gl();
        build_glyph_font(page->m_glyph_advance);
        page->resize(WIDTH, HEIGHT);
        // Rows at different places, one of them through the origin.
        unsigned center = 0;
        for (Genome& row : page->m_genomes) {
            row.m_center = center;
            center += 911111;
        }
    }
};

// Zoomed out to the whole genome (the gene track), or to 20 kb across
// (every annotation in its lane).
const int ZOOMED_OUT = 0, ANNOTATION_ZOOM = 10000;

// The window zoomed to the half-width the benchmark is given; null, and
// the benchmark skipped, without the corpus.
EcoliWindow* zoomed_window(benchmark::State& state)
{
    static std::unique_ptr<EcoliWindow> w;
    if (!w) {
        std::unique_ptr<GenomePage> page = ecoli_page(state);
        if (!page)
            return nullptr;
        w = std::make_unique<EcoliWindow>(std::move(page));
    }
    const int half_width = int(state.range(0));
    w->page->set_zoom(half_width == ZOOMED_OUT ? int(w->page->m_genomes.front().m_length / 2) : half_width);
    return w.get();
}

// The whole frame, rasterised.
void BM_Frame(benchmark::State& state)
{
    EcoliWindow* w = zoomed_window(state);
    if (!w)
        return;
    for (auto _ : state) {
        w->page->draw_frame(0);
        glFinish();
    }
}
BENCHMARK(BM_Frame)->Arg(ZOOMED_OUT)->Arg(ANNOTATION_ZOOM)->Unit(benchmark::kMillisecond);

// The frame's own work: the same frame with Mesa's rasteriser switched off,
// so what remains is the layout, the calls and Mesa's vertex stage.
void BM_FrameWithoutRasterising(benchmark::State& state)
{
    EcoliWindow* w = zoomed_window(state);
    if (!w)
        return;
    glEnable(GL_RASTERIZER_DISCARD);
    for (auto _ : state) {
        w->page->draw_frame(0);
        glFinish();
    }
    glDisable(GL_RASTERIZER_DISCARD);
}
BENCHMARK(BM_FrameWithoutRasterising)->Arg(ZOOMED_OUT)->Arg(ANNOTATION_ZOOM)->Unit(benchmark::kMillisecond);

// A click in the middle of the second row: the selection pass over the row.
void BM_Pick(benchmark::State& state)
{
    EcoliWindow* w = zoomed_window(state);
    if (!w)
        return;
    GenomeList::iterator row;
    for (auto _ : state)
        benchmark::DoNotOptimize(w->page->pick_row(WIDTH / 2, HEIGHT * 3 / 10, row));
}
BENCHMARK(BM_Pick)->Arg(ZOOMED_OUT)->Arg(ANNOTATION_ZOOM)->Unit(benchmark::kMillisecond);

}
