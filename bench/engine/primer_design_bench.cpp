#include <benchmark/benchmark.h>

#include "model/annotation.h"
#include "bench/support/ecoli_record.h"
#include "engine/pcr_primer.h"
#include "engine/primer_design.h"

// Primer design along E. coli K-12 with every rule of the Primer window on:
// 20-base primers, runs under 5 bases, 40 to 60 % G+C, Tm above 55 C and
// self-dimer Tm below 40 C in 0.2 M Na+ at 1e-7 M strands.
static void BM_DesignPrimersEcoli(benchmark::State& state)
{
    const GenomeRecord* genome = ecoli_k12();
    if (!genome) {
        state.SkipWithError("the shared corpus folder is absent; skipped");
        return;
    }
    GenomeRecord rec;
    rec.seq = genome->seq;
    rec.circular = genome->circular;
    const int32_t rules = POLY_3_GC | MULTI_5_GC | NO_POLY_RUNS | GC_CONTENT | NO_3_T;
    for (auto _ : state) {
        rec.annotations.clear();
        design_primers(rec, rules, 20, 5, 0.2f, 1e-7f, 0.4f, 0.6f, 55.0f, 40.0f);
    }
    state.counters["primers"] = double(rec.annotations.size());
    state.counters["bases"] = double(rec.seq.len);
}
BENCHMARK(BM_DesignPrimersEcoli)->Unit(benchmark::kMillisecond)->Iterations(1);
