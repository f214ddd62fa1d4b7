#include <benchmark/benchmark.h>

#include <list>
#include <sstream>

#include "fasta_writer.h"
#include "genbank_reader.h"
#include "gunzipped_file.h"

namespace {

const char* const ECOLI = "genomes/pgv_NC_000913.3_Ecoli_K12_MG1655.gbk.gz";

// E. coli K-12 MG1655 as its GenBank file gives it; without sequence when
// the corpus is absent.
const GenomeRecord& ecoli()
{
    static const GenomeRecord record = [] {
        GenomeRecord r;
        const std::string path = gunzipped_corpus_file(ECOLI);
        FilePosition position = 0;
        if (!path.empty())
            loadGBK(r, path, position);
        return r;
    }();
    return record;
}

} // namespace

static void BM_ProteinFastaEcoli(benchmark::State& state)
{
    const GenomeRecord& record = ecoli();
    if (record.seq.len == 0) {
        state.SkipWithError("the E. coli genome of the corpus is absent");
        return;
    }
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
    int64_t proteins = 0;
    for (const GeneAnnotation& a : record.annotations)
        proteins += a.type == CDS || a.type == GENE;
    state.counters["output_MB"] = double(bytes) / 1e6;
    state.SetItemsProcessed(int64_t(state.iterations()) * proteins);
    state.SetLabel("items = proteins");
}
BENCHMARK(BM_ProteinFastaEcoli)->Unit(benchmark::kMillisecond);
