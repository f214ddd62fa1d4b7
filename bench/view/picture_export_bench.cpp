#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <vector>

#include "ecoli_window.h"
#include "tests/support/temp_file.h"
#include "view/export/feedback_estimate.h"
#include "view/export/frame_pixels.h"
#include "view/export/gif_file.h"
#include "view/export/gif_palette.h"

namespace {

void BM_EpsExport(benchmark::State& state)
{
    EcoliWindow* w = zoomed_window(state);
    if (!w)
        return;
    TempDir dir;
    for (auto _ : state)
        w->page->export_eps(dir.file("five.eps"));
    state.SetLabel("target: < 1 s");
    state.counters["file_bytes"] = double(read_file(dir.file("five.eps")).size());
    state.counters["estimated_floats"] = feedback_estimate(*w->page);
    state.counters["frame_floats"] =
        double(w->gl.feedback(GL_3D_COLOR, [&] { w->page->draw_frame(1, 0.02f); }, 1 << 25).size());
}
BENCHMARK(BM_EpsExport)->Arg(ZOOMED_OUT)->Arg(ANNOTATION_ZOOM)->Unit(benchmark::kMillisecond);

void BM_GifExport(benchmark::State& state)
{
    EcoliWindow* w = zoomed_window(state);
    if (!w)
        return;
    TempDir dir;
    for (auto _ : state)
        w->page->export_gif(dir.file("five.gif"));
    state.SetLabel("target: < 200 ms");
    state.counters["file_bytes"] = double(read_file(dir.file("five.gif")).size());
}
BENCHMARK(BM_GifExport)->Arg(ZOOMED_OUT)->Arg(ANNOTATION_ZOOM)->Unit(benchmark::kMillisecond);

// A window with multisampled edges resolves each edge pixel to a mix of
// its samples: many colours more than OSMesa's single-sample frame has.
// Each pixel here is the mean of its 2 × 2 block, which mixes every edge.
std::vector<uint8_t> resolved_edges(const std::vector<uint8_t>& rgb, int width, int height)
{
    std::vector<uint8_t> mixed(rgb.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                const int x1 = x + 1 < width ? x + 1 : x, y1 = y + 1 < height ? y + 1 : y;
                auto at = [&](int px, int py) { return int(rgb[(size_t(py) * width + px) * 3 + c]); };
                mixed[(size_t(y) * width + x) * 3 + c] =
                    uint8_t((at(x, y) + at(x1, y) + at(x, y1) + at(x1, y1) + 2) / 4);
            }
    return mixed;
}

// The palette and the encoding of a frame of many colours, as a window
// with multisampling gives it.
void BM_GifOfResolvedFrame(benchmark::State& state)
{
    EcoliWindow* w = zoomed_window(state);
    if (!w)
        return;
    w->page->draw_frame(1);
    const std::vector<uint8_t> rgb =
        resolved_edges(read_frame_pixels(WINDOW_WIDTH, WINDOW_HEIGHT), WINDOW_WIDTH, WINDOW_HEIGHT);
    TempDir dir;
    for (auto _ : state)
        write_gif(rgb.data(), WINDOW_WIDTH, WINDOW_HEIGHT, dir.file("resolved.gif"));
    state.SetLabel("target: < 200 ms");
    state.counters["colors"] = double(frame_palette(rgb.data(), WINDOW_WIDTH, WINDOW_HEIGHT).colors.size());
}
BENCHMARK(BM_GifOfResolvedFrame)->Arg(ZOOMED_OUT)->Arg(ANNOTATION_ZOOM)->Unit(benchmark::kMillisecond);

}
