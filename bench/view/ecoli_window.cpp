/*
 * Opens the page in an offscreen window and spreads its rows along the genome; zoomed_window
 * reuses that one window and sets the zoom on each call.
 */
#include "ecoli_window.h"

#include <utility>

#include "ecoli_page.h"
#include "view/draw/glyph_font.h"

EcoliWindow::EcoliWindow(std::unique_ptr<GenomePage> rows) : page(std::move(rows))
{
    page->set_rows(5);
    page->init_gl();
    build_glyph_font(page->m_glyph_advance);
    page->resize(WINDOW_WIDTH, WINDOW_HEIGHT);
    unsigned center = 0;
    for (Genome& row : page->m_genomes) {
        row.m_center = center;
        // The centres are 0, 911,111, 1,822,222 and so on, so only the first row passes through
        // the origin.
        center += 911111;
    }
}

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
    // ZOOMED_OUT stands for half the first row's length, which shows its whole genome.
    w->page->set_zoom(half_width == ZOOMED_OUT ? int(w->page->m_genomes.front().m_length / 2) : half_width);
    return w.get();
}
