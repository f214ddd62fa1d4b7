#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include "ecoli_window.h"

namespace {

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
        benchmark::DoNotOptimize(w->page->pick_row(WINDOW_WIDTH / 2, WINDOW_HEIGHT * 3 / 10, row));
}
BENCHMARK(BM_Pick)->Arg(ZOOMED_OUT)->Arg(ANNOTATION_ZOOM)->Unit(benchmark::kMillisecond);

}
