#include "engine/degenerate_oligo.h"
#include "genome_search_bench.h"
#include "engine/pcr_search.h"

namespace {

const char* const FORWARD_27F = "AGAGTTTGATCMTGGCTCAG";
const char* const REVERSE_1492R = "GGTTACCTTGTTACGACTT";

// The 16S pair 27F (its M taken as C) and 1492R: 45 C, 3 exact 3' bases,
// amplicons of 100 to 3000 bases; E. coli has seven copies.
template <class Search>
void pcr_16s(benchmark::State& state, Search search)
{
    const DNA3Seq forward("AGAGTTTGATCCTGGCTCAG"), reverse(REVERSE_1492R);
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

// The pair as a user types it: 27F's M expanded into its two primers, each
// searched with 1492R, as the genome view does; the peer comparison times
// this one.
static void BM_PcrSearch16SDegenerate(benchmark::State& state)
{
    const std::vector<DNA3Seq> forwards = expand_degenerate_oligo(FORWARD_27F);
    const std::vector<DNA3Seq> reverses = expand_degenerate_oligo(REVERSE_1492R);
    run_on_ecoli(state, [&](const GenomeRecord& rec, MatchList& matches) {
        AnnotationRefList refs;
        for (const DNA3Seq& forward : forwards) {
            for (const DNA3Seq& reverse : reverses)
                refs = find_pcr_amplicons(rec, forward, reverse, BENCH_NA, BENCH_STRAND, 45.0f,
                                          3u, 100u, 3000, BENCH_IDENTITY, matches);
        }
        return refs;
    });
}
BENCHMARK(BM_PcrSearch16SDegenerate)->Unit(benchmark::kMillisecond);
