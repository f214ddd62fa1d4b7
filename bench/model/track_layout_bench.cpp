/*
 * Times compute_gene_depth on two synthetic 12 Mb records built once: a bacterium of paired gene
 * features and a pile of overlapping hits. Each iteration copies the record untimed, lays it out
 * timed, then, untimed, reports the rows as one more than the deepest all_depth.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "model/annotation.h"
#include "tests/support/record_fixtures.h"

namespace {

const uint32_t GENOME = 12000000;

// A sequence of length bases, all A, for the annotations to lie on.
GenomeRecord record_of(uint32_t length)
{
    GenomeRecord r;
    r.seq = DNA3Seq(length, BASE_A);
    return r;
}

// A 12 Mb bacterium as a GenBank file gives it: 15,000 genes, each with the
// CDS or RNA of the same range, in file order, neighbours overlapping now
// and then.
const GenomeRecord& bacterium()
{
    static const GenomeRecord record = [] {
        GenomeRecord r = record_of(GENOME);
        std::mt19937 rng(3);
        const uint32_t genes = 15000;
        // Each gene gets an 800-base slot; with a start up to 99 into it and a length up to 899, a
        // gene can reach into the next slot, which gives the occasional overlaps.
        const uint32_t slot = GENOME / genes;
        for (uint32_t n = 0; n < genes; ++n) {
            const uint32_t start = n * slot + rng() % 100;
            const uint32_t stop = std::min(start + 200 + uint32_t(rng() % 700), GENOME - 1);
            const int strand = int(rng() % 2);
            r.annotations.push_back(make_annotation(GENE, start, stop, strand));
            // One in 50 of the paired features is an RNA, the rest CDS, each over its gene's exact
            // range.
            r.annotations.push_back(make_annotation(rng() % 50 == 0 ? RNA : CDS, start, stop, strand));
        }
        return r;
    }();
    return record;
}

// Probe hits turned into annotations: 5,000 piled up over 100 kb.
const GenomeRecord& piled_up_hits()
{
    static const GenomeRecord record = [] {
        GenomeRecord r = record_of(GENOME);
        std::mt19937 rng(5);
        for (int n = 0; n < 5000; ++n) {
            const uint32_t start = rng() % 100000;
            // Starts within the first 100 kb and lengths up to about 20 kb make the hits overlap
            // heavily, so the layout stacks them into many rows.
            r.annotations.push_back(make_annotation(USER, start, start + 20 + rng() % 20000));
        }
        return r;
    }();
    return record;
}

void lay_out(benchmark::State& state, const GenomeRecord& source, int add_intergenic)
{
    for (auto _ : state) {
        state.PauseTiming();
        GenomeRecord r = source;
        state.ResumeTiming();
        r.compute_gene_depth(add_intergenic);
        benchmark::DoNotOptimize(r.annotation_count);
        state.PauseTiming();
        int32_t rows = 0;
        for (const GeneAnnotation& a : r.annotations)
            rows = std::max(rows, a.all_depth + 1);
        state.counters["rows"] = rows;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(source.annotations.size()));
    state.SetLabel("items = annotations");
}

} // namespace

static void BM_LayoutBacterium(benchmark::State& state)
{
    lay_out(state, bacterium(), 1);
}
BENCHMARK(BM_LayoutBacterium)->Unit(benchmark::kMillisecond);

static void BM_LayoutPiledUpHits(benchmark::State& state)
{
    lay_out(state, piled_up_hits(), 0);
}
BENCHMARK(BM_LayoutPiledUpHits)->Unit(benchmark::kMillisecond);
