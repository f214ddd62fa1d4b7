// A whole bacterial genome on a page: E. coli K-12 GenBank, 4.6 Mb and 9,000
// features, loaded into an empty page, reading included (target under
// 100 ms), and that row turned into its reverse complement (target under
// 50 ms). The corpus genome is gunzipped once into a temporary file; the
// benchmarks are left out when it is absent.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/support/gunzipped_file.h"
#include "io/file_type.h"
#include "tests/support/corpus_path.h"
#include "view/genome/genome_page.h"

namespace {

const char* const GENOME = "genomes/pgv_NC_000913.3_Ecoli_K12_MG1655.gbk.gz";

const std::string& genome_path()
{
    static const std::string path = gunzipped_corpus_file(GENOME);
    return path;
}

void BM_LoadGenbankIntoEmptyPage(benchmark::State& state)
{
    for (auto _ : state) {
        GenomePage page;
        page.load_file(genome_path(), FILE_GENBANK);
        benchmark::DoNotOptimize(page.m_genomes.front().m_length);
        state.PauseTiming();
        page.m_genomes.clear();
        state.ResumeTiming();
    }
    state.SetLabel("target: < 100 ms");
}

void BM_ComplementRow(benchmark::State& state)
{
    GenomePage page;
    page.load_file(genome_path(), FILE_GENBANK);
    page.select_visible();
    for (auto _ : state)
        page.complement_genomes();
    state.SetLabel("target: < 50 ms");
}

const bool registered = [] {
    if (genome_path().empty()) {
        std::fprintf(stderr, "Page benchmarks left out: %s is absent\n", corpus_file(GENOME).c_str());
        return false;
    }
    benchmark::RegisterBenchmark("BM_LoadGenbankIntoEmptyPage", BM_LoadGenbankIntoEmptyPage)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ComplementRow", BM_ComplementRow)->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
