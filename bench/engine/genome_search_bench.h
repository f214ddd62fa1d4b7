#ifndef ORRELIN_BENCH_ENGINE_GENOME_SEARCH_BENCH_H
#define ORRELIN_BENCH_ENGINE_GENOME_SEARCH_BENCH_H

// What the oligo-search benchmarks share: E. coli K-12 and the conditions
// the genome view starts with.

#include <benchmark/benchmark.h>

#include "bench/support/ecoli_record.h"
#include "engine/search_match.h"

const float BENCH_NA = 0.2f;
const float BENCH_STRAND = 1e-7f;
const float BENCH_IDENTITY = 0.5f;

// Runs one search over E. coli per iteration, reporting the matches it
// appends; skips when the corpus is absent.
template <class Search>
void run_on_ecoli(benchmark::State& state, Search search)
{
    const GenomeRecord* rec = ecoli_k12();
    if (!rec) {
        state.SkipWithError("the shared corpus is absent; skipped");
        return;
    }
    size_t found = 0;
    for (auto _ : state) {
        MatchList matches;
        const AnnotationRefList refs = search(*rec, matches);
        found = matches.size();
        benchmark::DoNotOptimize(refs.size());
    }
    state.counters["matches"] = double(found);
    state.SetBytesProcessed(int64_t(state.iterations()) * rec->seq.len);
    state.SetLabel("bytes = bases");
}

#endif
