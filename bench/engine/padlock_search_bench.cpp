#include "genome_search_bench.h"
#include "engine/padlock_search.h"

namespace {

// Two neighbouring 20-base arms of the 16S gene (515F and the bases after
// it), at 45 C with 5 exact bases at the junction.
template <class Search>
void padlock_16s(benchmark::State& state, Search search)
{
    const DNA3Seq arm1("GTGCCAGCAGCCGCGGTAAT"), arm2("ACGGAGGGTGCAAGCGTTAA");
    run_on_ecoli(state, [&](const GenomeRecord& rec, MatchList& matches) {
        return search(rec, arm1, arm2, BENCH_NA, BENCH_STRAND, 45.0f, 5u, BENCH_IDENTITY,
                      matches);
    });
}

} // namespace

static void BM_PadlockSearch16S(benchmark::State& state)
{
    padlock_16s(state, find_padlock_probes);
}
BENCHMARK(BM_PadlockSearch16S)->Unit(benchmark::kMillisecond);

static void BM_PadlockSearch16SPlain(benchmark::State& state)
{
    padlock_16s(state, find_padlock_probes_plain);
}
BENCHMARK(BM_PadlockSearch16SPlain)->Unit(benchmark::kMillisecond);
