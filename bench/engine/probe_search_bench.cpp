/*
 * Times find_probe_sites against find_probe_sites_plain on E. coli, each through run_on_ecoli with
 * one 20-base probe and the genome view's starting conditions, so the two can be compared.
 */
#include "genome_search_bench.h"
#include "engine/probe_search.h"

namespace {

// 515F, a 20-base probe of the 16S gene, at 45 C.
template <class Search>
void probe_16s(benchmark::State& state, Search search)
{
    const DNA3Seq probe("GTGCCAGCAGCCGCGGTAAT");
    run_on_ecoli(state, [&](const GenomeRecord& rec, MatchList& matches) {
        // Each search appends its sites to matches, which run_on_ecoli then counts.
        return search(rec, probe, BENCH_NA, BENCH_STRAND, 45.0f, BENCH_IDENTITY, matches);
    });
}

} // namespace

static void BM_ProbeSearch20mer(benchmark::State& state)
{
    probe_16s(state, find_probe_sites);
}
BENCHMARK(BM_ProbeSearch20mer)->Unit(benchmark::kMillisecond);

static void BM_ProbeSearch20merPlain(benchmark::State& state)
{
    probe_16s(state, find_probe_sites_plain);
}
BENCHMARK(BM_ProbeSearch20merPlain)->Unit(benchmark::kMillisecond);
