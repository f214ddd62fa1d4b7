#include <benchmark/benchmark.h>

#include <algorithm>
#include <list>
#include <random>
#include <sstream>

#include "fasta_writer.h"
#include "random_genome.h"

namespace {

// E. coli K-12 MG1655: its length and its number of coding regions.
const uint32_t ECOLI_LENGTH = 4641652;
const uint32_t ECOLI_CDS = 4319;

// Random bases with the genome's coding regions laid over them, on either
// strand, about 950 bases each, one in fifty joined from two pieces.
const GenomeRecord& ecoli_sized()
{
    static const GenomeRecord record = [] {
        GenomeRecord r;
        r.seq = DNA3Seq(genome_text().substr(0, ECOLI_LENGTH));
        std::mt19937 rng(7);
        const uint32_t slot = ECOLI_LENGTH / ECOLI_CDS;
        for (uint32_t n = 0; n < ECOLI_CDS; ++n) {
            GeneAnnotation a;
            a.type = CDS;
            a.strand = int(rng() % 2);
            a.gene_start = n * slot + rng() % 50;
            a.gene_stop = std::min<uint32_t>(a.gene_start + 3 * (200 + rng() % 230) - 1, ECOLI_LENGTH - 1);
            if (n % 50 == 0)
                a.segments = {Segment(a.gene_start, a.gene_start + 299),
                              Segment(a.gene_start + 301, a.gene_stop)};
            a.info[INFO_GENE] = "gene" + std::to_string(n);
            a.info[INFO_PRODUCT] = "hypothetical protein";
            r.annotations.push_back(a);
        }
        return r;
    }();
    return record;
}

} // namespace

static void BM_ProteinFastaEcoliSized(benchmark::State& state)
{
    const GenomeRecord& record = ecoli_sized();
    const std::list<int> types = {CDS};
    size_t bytes = 0;
    for (auto _ : state) {
        std::ostringstream out;
        write_protein_fasta(record, out, types);
        bytes = out.str().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["output_MB"] = double(bytes) / 1e6;
    state.SetItemsProcessed(int64_t(state.iterations()) * ECOLI_CDS);
    state.SetLabel("items = coding regions");
}
BENCHMARK(BM_ProteinFastaEcoliSized)->Unit(benchmark::kMillisecond);
