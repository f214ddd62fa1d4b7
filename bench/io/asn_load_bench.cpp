#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "asn_reader.h"

namespace {

const char* const ECOLI = ORRELIN_CORPUS_DIR "/genomes/derived_NC_000913.3_Ecoli_seqentry.asnb.gz";

// The E. coli K-12 genome as a binary Seq-entry file, gunzipped once for
// the whole run; empty when the corpus is absent.
class GunzippedGenome {
public:
    GunzippedGenome()
    {
        struct stat info;
        if (stat(ECOLI, &info) != 0)
            return;
        char name[] = "/tmp/orrelin-bench-XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0)
            return;
        close(fd);
        const std::string command = std::string("gzip -dc '") + ECOLI + "' > '" + name + "'";
        if (std::system(command.c_str()) == 0)
            path = name;
        else
            std::remove(name);
    }
    ~GunzippedGenome()
    {
        if (!path.empty())
            std::remove(path.c_str());
    }
    std::string path;
};

const std::string& ecoli_file()
{
    static const GunzippedGenome genome;
    return genome.path;
}

void BM_LoadEcoliBinaryAsn(benchmark::State& state)
{
    if (ecoli_file().empty()) {
        state.SkipWithError("the shared corpus genome is absent");
        return;
    }
    size_t annotations = 0;
    for (auto _ : state) {
        GenomeRecord record;
        FilePosition position = 0;
        loadASN(record, ecoli_file(), position);
        annotations = record.annotations.size();
        benchmark::DoNotOptimize(record.seq.data);
    }
    state.counters["annotations"] = double(annotations);
}
BENCHMARK(BM_LoadEcoliBinaryAsn)->Unit(benchmark::kMillisecond);

} // namespace
