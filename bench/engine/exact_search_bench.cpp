#include <benchmark/benchmark.h>

#include <list>

#include "bench/support/ecoli_record.h"
#include "engine/exact_search.h"

namespace {

// One query on both strands of E. coli K-12, its annotations included.
void search_ecoli(benchmark::State& state, const std::list<DNA3Seq>& query)
{
    const GenomeRecord* rec = ecoli_k12();
    if (!rec) {
        state.SkipWithError("the shared corpus folder is absent; skipped");
        return;
    }
    size_t matches = 0, refs = 0;
    for (auto _ : state) {
        MatchList found;
        refs = find_exact_matches(*rec, query, found).size();
        matches = found.size();
    }
    state.counters["matches"] = double(matches);
    state.counters["annotations"] = double(refs);
}

} // namespace

// The Dam site, 4 bases: some 19000 sites, each on both strands.
static void BM_ExactSearch4BasesEcoli(benchmark::State& state)
{
    search_ecoli(state, {DNA3Seq("GATC")});
}
BENCHMARK(BM_ExactSearch4BasesEcoli)->Unit(benchmark::kMillisecond);
