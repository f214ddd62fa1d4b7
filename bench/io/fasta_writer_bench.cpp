/*
 * Times writing the proteins of E. coli's CDS and gene annotations as FASTA into memory, reporting
 * the size of the output and a rate of annotations per second.
 */
#include <benchmark/benchmark.h>

#include <list>
#include <sstream>

#include "bench/support/ecoli_record.h"
#include "io/fasta_writer.h"

static void BM_ProteinFastaEcoli(benchmark::State& state)
{
    if (!ecoli_k12()) {
        state.SkipWithError("the E. coli genome of the corpus is absent");
        return;
    }
    const GenomeRecord& record = *ecoli_k12();
    // A coding region right after its gene, over the same bases, comes as
    // that gene.
    const std::list<int> types = {CDS, GENE};
    size_t bytes = 0;
    for (auto _ : state) {
        std::ostringstream out;
        write_protein_fasta(record, out, types);
        bytes = out.str().size();
        benchmark::DoNotOptimize(bytes);
    }
    // Every CDS and gene annotation counts as one item; they are counted once, outside the timed
    // loop, because the record never changes.
    int64_t proteins = 0;
    for (const GeneAnnotation& a : record.annotations)
        proteins += a.type == CDS || a.type == GENE;
    state.counters["output_MB"] = double(bytes) / 1e6;
    state.SetItemsProcessed(int64_t(state.iterations()) * proteins);
    state.SetLabel("items = proteins");
}
BENCHMARK(BM_ProteinFastaEcoli)->Unit(benchmark::kMillisecond);
