#include <string>

#include "ecoli_page.h"
#include "view/search/find_key.h"

namespace {

const char* const FORWARD_27F = "AGAGTTTGATCCTGGCTCAG";
const char* const FORWARD_27F_TYPED = "AGAGTTTGATCMTGGCTCAG";   // M: two primers
const char* const REVERSE_1492R = "GGTTACCTTGTTACGACTT";

// Runs the page search once per iteration and reports the report's size.
template <class Search> void on_ecoli_page(benchmark::State& state, const char* target, Search search)
{
    const std::unique_ptr<GenomePage> page = ecoli_page(state);
    if (!page)
        return;
    size_t report = 0;
    for (auto _ : state)
        report = search(*page).size();
    state.counters["report_bytes"] = double(report);
    state.counters["rows"] = ECOLI_ROWS;
    state.SetLabel(target);
}

} // namespace

// The 16S pair at 45 C, 3 exact 3' bases, amplicons of 100 to 3000 bases,
// with its report: seven amplicons a row.
static void BM_PagePcr16S(benchmark::State& state)
{
    on_ecoli_page(state, "target: < 500 ms", [](GenomePage& page) {
        return page.search_pcr_primers(FORWARD_27F, REVERSE_1492R, 0.2f, 1e-7f, 45, 3, 100, 3000);
    });
}
BENCHMARK(BM_PagePcr16S)->Unit(benchmark::kMillisecond);

// The pair as it is usually typed, 27F's M expanding into two pairs.
static void BM_PagePcr16STyped(benchmark::State& state)
{
    on_ecoli_page(state, "target: < 500 ms", [](GenomePage& page) {
        return page.search_pcr_primers(FORWARD_27F_TYPED, REVERSE_1492R, 0.2f, 1e-7f, 45, 3, 100, 3000);
    });
}
BENCHMARK(BM_PagePcr16STyped)->Unit(benchmark::kMillisecond);

static void BM_PageProbe20(benchmark::State& state)
{
    on_ecoli_page(state, "target: < 500 ms",
                  [](GenomePage& page) { return page.search_probes(FORWARD_27F, 0.2f, 1e-7f, 45); });
}
BENCHMARK(BM_PageProbe20)->Unit(benchmark::kMillisecond);

static void BM_PageFindName(benchmark::State& state)
{
    on_ecoli_page(state, "target: < 50 ms",
                  [](GenomePage& page) { return page.search_genomes(FIND_NAME, "dnaA"); });
}
BENCHMARK(BM_PageFindName)->Unit(benchmark::kMillisecond);

static void BM_PageFindSequence20(benchmark::State& state)
{
    on_ecoli_page(state, "target: < 50 ms",
                  [](GenomePage& page) { return page.search_genomes(FIND_SEQUENCE, FORWARD_27F); });
}
BENCHMARK(BM_PageFindSequence20)->Unit(benchmark::kMillisecond);
