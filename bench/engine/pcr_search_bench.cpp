#include "genome_search_bench.h"
#include "pcr_search.h"

namespace {

// The 16S pair 27F (its M taken as C) and 1492R: 45 C, 3 exact 3' bases,
// amplicons of 100 to 3000 bases; E. coli has seven copies.
template <class Search>
void pcr_16s(benchmark::State& state, Search search)
{
    const DNA3Seq forward("AGAGTTTGATCCTGGCTCAG"), reverse("GGTTACCTTGTTACGACTT");
    run_on_ecoli(state, [&](const GenomeRecord& rec, MatchList& matches) {
        return search(rec, forward, reverse, BENCH_NA, BENCH_STRAND, 45.0f, 3u, 100u, 3000,
                      BENCH_IDENTITY, matches);
    });
}

} // namespace

static void BM_PcrSearch16S(benchmark::State& state)
{
    pcr_16s(state, find_pcr_amplicons);
}
BENCHMARK(BM_PcrSearch16S)->Unit(benchmark::kMillisecond);

static void BM_PcrSearch16SPlain(benchmark::State& state)
{
    pcr_16s(state, find_pcr_amplicons_plain);
}
BENCHMARK(BM_PcrSearch16SPlain)->Unit(benchmark::kMillisecond);
