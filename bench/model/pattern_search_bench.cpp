/*
 * Times find_sequence over the shared random genome for a 20-mer cut from its last bases, once as
 * a linear and once as a circular sequence, reporting bases scanned per second.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "model/pattern_search.h"
#include "bench/support/random_genome.h"
#include "model/sequence.h"

namespace {

// A 20-mer that first occurs at the genome's last bases, so that every
// search runs through the whole genome.
void find_last_20mer(benchmark::State& state, int circular)
{
    const std::string& text = genome_text();
    const DNA3Seq genome(text);
    // The genome's final 20 bases; the search starts at begin(), so a hit anywhere but GENOME - 20
    // marks the run as an error.
    const DNA3Seq pattern(text.substr(GENOME - 20));
    for (auto _ : state) {
        const DNA3Seq::iterator found = find_sequence(genome, pattern, genome.begin(), circular);
        if (found.index != int32_t(GENOME - 20))
            state.SkipWithError("the 20-mer was not found at the end");
        benchmark::DoNotOptimize(found.index);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * GENOME);
    state.SetLabel("bytes = bases");
}

} // namespace

static void BM_FindSequence20merLinear(benchmark::State& state)
{
    find_last_20mer(state, 0);
}
BENCHMARK(BM_FindSequence20merLinear)->Unit(benchmark::kMillisecond);

static void BM_FindSequence20merCircular(benchmark::State& state)
{
    find_last_20mer(state, 1);
}
BENCHMARK(BM_FindSequence20merCircular)->Unit(benchmark::kMillisecond);
