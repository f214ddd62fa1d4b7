#include "ecoli_page.h"
#include "engine/pcr_primer.h"

// Primer design on one row of the page with every rule of the Primer
// window on: 20-base primers, runs under 5 bases, 40 to 60 % G+C, Tm above
// 55 C and self-dimer Tm below 40 C in 0.2 M Na+ at 1e-7 M strands.
static void BM_PagePickPrimers(benchmark::State& state)
{
    const std::unique_ptr<GenomePage> page = ecoli_page(state);
    if (!page)
        return;
    Genome& row = page->m_genomes.front();
    row.m_selected = 1;
    const int rules = POLY_3_GC | MULTI_5_GC | NO_POLY_RUNS | GC_CONTENT | NO_3_T;
    for (auto _ : state)
        page->pick_primers(rules, 20, 5, 0.2f, 1e-7f, 40, 60, 55, 40);
    unsigned primers = 0;
    for (const GeneAnnotation& a : row.m_record.annotations)
        primers += a.type == PCR_PRIMER;
    state.counters["primers"] = primers;
    state.SetLabel("target: < 5 s");
}
BENCHMARK(BM_PagePickPrimers)->Unit(benchmark::kMillisecond)->Iterations(1);
