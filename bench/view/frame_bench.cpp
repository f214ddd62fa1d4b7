#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <memory>

#include "bench/support/ecoli_record.h"
#include "tests/support/offscreen_gl.h"
#include "view/draw/glyph_font.h"
#include "view/genome/genome_page.h"

namespace {

const int WIDTH = 1200, HEIGHT = 800;

// Five rows of E. coli K-12 in a window of 1200 × 800 pixels, drawn by
// OSMesa's llvmpipe; null without the corpus.
struct EcoliWindow {
    OffscreenGL gl{WIDTH, HEIGHT};
    GenomePage page;

    explicit EcoliWindow(const GenomeRecord& ecoli)
    {
        for (int i = 0; i < 5; ++i) {
            GenomeList rows;
            Genome& row = rows.emplace_back(int(page.m_scale_mode));
            row.m_record = ecoli;
            row.m_length = row.m_record.seq.len;
            row.m_hover_annotation = row.m_record.annotations.end();
            row.refresh_depths();
            page.prepare_new_row(row);
            page.append_rows(rows);
        }
        page.set_rows(5);
        page.init_gl();
        build_glyph_font(page.m_glyph_advance);
        page.resize(WIDTH, HEIGHT);
        // Rows side by side at different places, one of them through the
        // origin.
        unsigned center = 0;
        for (Genome& row : page.m_genomes) {
            row.m_center = center;
            center += 911111;
        }
    }
};

EcoliWindow* window()
{
    static std::unique_ptr<EcoliWindow> w = ecoli_k12() ? std::make_unique<EcoliWindow>(*ecoli_k12()) : nullptr;
    return w.get();
}

// Zoomed out to the whole genome (the gene track), or to 20 kb across
// (every annotation in its lane).
const int ZOOMED_OUT = 0, ANNOTATION_ZOOM = 10000;

void zoom(GenomePage& page, int half_width)
{
    if (half_width == ZOOMED_OUT)
        page.set_zoom(int(page.m_genomes.front().m_length / 2));
    else
        page.set_zoom(half_width);
}

// The whole frame, rasterised.
void BM_Frame(benchmark::State& state)
{
    EcoliWindow* w = window();
    if (!w) {
        state.SkipWithError("E. coli K-12 is not in the corpus");
        return;
    }
    zoom(w->page, int(state.range(0)));
    for (auto _ : state) {
        w->page.draw_frame(0);
        glFinish();
    }
}
BENCHMARK(BM_Frame)->Arg(ZOOMED_OUT)->Arg(ANNOTATION_ZOOM)->Unit(benchmark::kMillisecond);

// The frame's own work: the same frame with Mesa's rasteriser switched off,
// so what remains is the layout, the calls and Mesa's vertex stage.
void BM_FrameWithoutRasterising(benchmark::State& state)
{
    EcoliWindow* w = window();
    if (!w) {
        state.SkipWithError("E. coli K-12 is not in the corpus");
        return;
    }
    zoom(w->page, int(state.range(0)));
    glEnable(GL_RASTERIZER_DISCARD);
    for (auto _ : state) {
        w->page.draw_frame(0);
        glFinish();
    }
    glDisable(GL_RASTERIZER_DISCARD);
}
BENCHMARK(BM_FrameWithoutRasterising)->Arg(ZOOMED_OUT)->Arg(ANNOTATION_ZOOM)->Unit(benchmark::kMillisecond);

// A click in the middle of the second row: the selection pass over the row.
void BM_Pick(benchmark::State& state)
{
    EcoliWindow* w = window();
    if (!w) {
        state.SkipWithError("E. coli K-12 is not in the corpus");
        return;
    }
    zoom(w->page, int(state.range(0)));
    GenomeList::iterator row;
    for (auto _ : state)
        benchmark::DoNotOptimize(w->page.pick_row(WIDTH / 2, HEIGHT * 3 / 10, row));
}
BENCHMARK(BM_Pick)->Arg(ZOOMED_OUT)->Arg(ANNOTATION_ZOOM)->Unit(benchmark::kMillisecond);

}
