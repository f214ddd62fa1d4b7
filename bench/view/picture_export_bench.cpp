#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <vector>

#include "ecoli_window.h"
#include "view/draw/glyph_font.h"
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

// A window with multisampling resolves each pixel to the mean of its
// samples, which mixes the colours along every edge: many more colours
// than OSMesa's single-sample frame has. Here the frame is drawn at twice
// the size in a context of its own and each 2 × 2 block averaged: four
// samples a pixel.
std::vector<uint8_t> resolved_frame(EcoliWindow& w)
{
    const int width = 2 * WINDOW_WIDTH, height = 2 * WINDOW_HEIGHT;
    std::vector<uint8_t> samples;
    {
        OffscreenGL big(width, height);
        w.page->init_gl();
        build_glyph_font(w.page->m_glyph_advance);
        w.page->resize(width, height);
        w.page->draw_frame(1);
        samples = read_frame_pixels(width, height);
    }
    w.gl.make_current();
    w.page->resize(WINDOW_WIDTH, WINDOW_HEIGHT);
    std::vector<uint8_t> pixels(size_t(WINDOW_WIDTH) * WINDOW_HEIGHT * 3);
    for (int y = 0; y < WINDOW_HEIGHT; ++y)
        for (int x = 0; x < WINDOW_WIDTH; ++x)
            for (int c = 0; c < 3; ++c) {
                auto sample = [&](int dx, int dy) {
                    return int(samples[(size_t(2 * y + dy) * width + 2 * x + dx) * 3 + c]);
                };
                pixels[(size_t(y) * WINDOW_WIDTH + x) * 3 + c] =
                    uint8_t((sample(0, 0) + sample(1, 0) + sample(0, 1) + sample(1, 1) + 2) / 4);
            }
    return pixels;
}

// The palette and the encoding of a frame of many colours, as a window
// with multisampling gives it.
void BM_GifOfResolvedFrame(benchmark::State& state)
{
    EcoliWindow* w = zoomed_window(state);
    if (!w)
        return;
    const std::vector<uint8_t> rgb = resolved_frame(*w);
    TempDir dir;
    for (auto _ : state)
        write_gif(rgb.data(), WINDOW_WIDTH, WINDOW_HEIGHT, dir.file("resolved.gif"));
    state.SetLabel("target: < 200 ms");
    state.counters["colors"] = double(frame_palette(rgb.data(), WINDOW_WIDTH, WINDOW_HEIGHT).colors.size());
}
BENCHMARK(BM_GifOfResolvedFrame)->Arg(ZOOMED_OUT)->Arg(ANNOTATION_ZOOM)->Unit(benchmark::kMillisecond);

}

namespace {

// The worst case of the palette: every pixel a colour of its own, so that
// all but 255 of them are drawn with their nearest palette entry.
void BM_GifOfDistinctColours(benchmark::State& state)
{
    std::vector<uint8_t> rgb(size_t(WINDOW_WIDTH) * WINDOW_HEIGHT * 3);
    for (size_t pixel = 0; pixel < rgb.size() / 3; ++pixel) {
        const uint32_t color = uint32_t(pixel * 2654435761u) & 0xffffff;
        rgb[3 * pixel] = uint8_t(color);
        rgb[3 * pixel + 1] = uint8_t(color >> 8);
        rgb[3 * pixel + 2] = uint8_t(color >> 16);
    }
    TempDir dir;
    for (auto _ : state)
        write_gif(rgb.data(), WINDOW_WIDTH, WINDOW_HEIGHT, dir.file("distinct.gif"));
    state.counters["colors"] = double(frame_palette(rgb.data(), WINDOW_WIDTH, WINDOW_HEIGHT).colors.size());
}
BENCHMARK(BM_GifOfDistinctColours)->Unit(benchmark::kMillisecond);

}
