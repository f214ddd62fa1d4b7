// The sequence curves of a page of five E. coli K-12 rows (4.6 Mb each):
// the vertex work of all eight curves of every row for one frame zoomed
// out (target under 2 ms), beside the cost of sliding one window over every
// base of the view, as the curves were once computed; a per-base user plot
// of the genome (4.6 M points) read from its file (target under 1 s) and
// its vertices for one frame (target under 1 ms). The curves here are only
// computed, not drawn. Left out when the corpus is absent.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "bench/support/gunzipped_file.h"
#include "io/file_type.h"
#include "tests/support/corpus_path.h"
#include "tests/support/temp_file.h"
#include "tests/view/plot_reference.h"
#include "view/genome/genome_page.h"
#include "view/plots/composition_curves.h"
#include "view/plots/tm_curve.h"
#include "view/plots/user_plot.h"
#include "view/plots/user_plot_file.h"

namespace {

const char* const GENOME = "genomes/pgv_NC_000913.3_Ecoli_K12_MG1655.gbk.gz";
const PlotKind COMPOSITION[] = {PlotKind::GC, PlotKind::AT, PlotKind::GC_SKEW,
                                PlotKind::AT_SKEW, PlotKind::KETO_SKEW, PlotKind::PURINE_SKEW};
// The zoom of the page after loading the genome: gene-track mode.
const int LOAD_ZOOM = 30000;

const std::string& genome_path()
{
    static const std::string path = gunzipped_corpus_file(GENOME);
    return path;
}

// A value for every base that never repeats, so thinning keeps every point.
float wave(uint32_t base)
{
    return float(std::sin(base * 0.001)) + float(base % 7);
}

// Five rows of the genome, each with a user plot of one point per 100
// bases, at the load's zoom or fitted to the whole genome.
GenomePage& five_rows(bool fitted)
{
    static GenomePage page;
    if (page.m_genomes.empty()) {
        for (int i = 0; i < 5; ++i)
            page.load_file(genome_path(), FILE_GENBANK);
        for (Genome& row : page.m_genomes) {
            PlotPoints points;
            for (uint32_t p = 0; p < row.m_length; p += 100)
                points.emplace_back(p, wave(p));
            set_genome_plot(row, points);
            row.m_center = 1000000;
        }
    }
    if (fitted)
        page.zoom_to_fit();
    else
        page.set_zoom(LOAD_ZOOM);
    return page;
}

void BM_EightCurvesOfFiveRows(benchmark::State& state)
{
    GenomePage& page = five_rows(state.range(0) != 0);
    for (auto _ : state) {
        float lo = 0;
        for (const Genome& row : page.m_genomes) {
            const std::vector<VertexCounts> windows = composition_windows(row);
            for (PlotKind kind : COMPOSITION)
                benchmark::DoNotOptimize(composition_curve(windows, kind, lo, lo + 1));
            benchmark::DoNotOptimize(tm_curve(row, lo));
            benchmark::DoNotOptimize(user_plot_segments(row, lo, lo + 1));
            lo += 1;
        }
    }
    state.SetLabel("target: < 2 ms");
}

void BM_SlidingWalkOfFiveRows(benchmark::State& state)
{
    GenomePage& page = five_rows(state.range(0) != 0);
    for (auto _ : state) {
        float lo = 0;
        for (const Genome& row : page.m_genomes) {
            for (PlotKind kind : COMPOSITION)
                benchmark::DoNotOptimize(plot_reference::composition_curve(row, kind, lo, lo + 1));
            benchmark::DoNotOptimize(plot_reference::tm_curve(row, lo));
            lo += 1;
        }
    }
    state.SetLabel("the former way, for comparison");
}

// The genome's per-base plot file, a position and a value a line.
const std::string& per_base_file()
{
    static const TempFile file = [] {
        std::string text;
        const uint32_t length = five_rows(false).m_genomes.front().m_length;
        char line[64];
        for (uint32_t p = 0; p < length; ++p)
            text.append(line, size_t(std::snprintf(line, sizeof line, "%u %.5g\n", p, double(wave(p)))));
        return TempFile(text);
    }();
    return file.path();
}

// A page of one genome row, which takes a header-less file's points.
GenomePage& one_row()
{
    static GenomePage page;
    if (page.m_genomes.empty())
        page.load_file(genome_path(), FILE_GENBANK);
    return page;
}

void BM_ReadPerBaseUserPlot(benchmark::State& state)
{
    GenomePage& page = one_row();
    const std::string& path = per_base_file();
    for (auto _ : state)
        load_genome_plot(page, path);
    state.counters["points"] = double(page.m_genomes.front().m_user_plot_points.size());
    state.SetLabel("target: < 1 s");
}

void BM_PerBaseUserPlotVertices(benchmark::State& state)
{
    GenomePage& page = one_row();
    load_genome_plot(page, per_base_file());
    page.set_zoom(LOAD_ZOOM);
    Genome& row = page.m_genomes.front();
    row.m_center = 2000000;
    size_t vertices = 0;
    for (auto _ : state)
        vertices = user_plot_segments(row, 0, 1).size();
    state.counters["vertices"] = double(vertices);
    state.SetLabel("target: < 1 ms");
}

const bool registered = [] {
    if (genome_path().empty()) {
        std::fprintf(stderr, "Plot benchmarks left out: %s is absent\n", corpus_file(GENOME).c_str());
        return false;
    }
    // Argument 0: the load's zoom (30,000 bases each side); 1: the whole genome.
    benchmark::RegisterBenchmark("BM_EightCurvesOfFiveRows", BM_EightCurvesOfFiveRows)
        ->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_SlidingWalkOfFiveRows", BM_SlidingWalkOfFiveRows)
        ->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ReadPerBaseUserPlot", BM_ReadPerBaseUserPlot)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PerBaseUserPlotVertices", BM_PerBaseUserPlotVertices)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
