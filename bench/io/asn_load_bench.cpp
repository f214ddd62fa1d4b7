/*
 * Times reading the E. coli K-12 genome from a binary Seq-entry file, gunzipped once from the
 * corpus into a temporary file, and reports how many annotations the read produced.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "io/asn_reader.h"
#include "io/load_dispatch.h"
#include "bench/support/gunzipped_file.h"

namespace {

const char* const ECOLI = "genomes/derived_NC_000913.3_Ecoli_seqentry.asnb.gz";

// The E. coli K-12 genome as a binary Seq-entry file.
void BM_LoadEcoliBinaryAsn(benchmark::State& state)
{
    const std::string path = gunzipped_corpus_file(ECOLI);
    if (path.empty()) {
        state.SkipWithError("the shared corpus genome is absent");
        return;
    }
    size_t annotations = 0;
    for (auto _ : state) {
        const FileLoad load;
        GenomeRecord record;
        // Position is reset on every pass, so each iteration reads from the start of the file.
        FilePosition position = 0;
        loadASN(record, path, position);
        annotations = record.annotations.size();
        benchmark::DoNotOptimize(record.seq.data);
    }
    state.counters["annotations"] = double(annotations);
}
BENCHMARK(BM_LoadEcoliBinaryAsn)->Unit(benchmark::kMillisecond);

} // namespace
