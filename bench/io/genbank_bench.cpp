// Reading and writing a whole bacterial genome as GenBank: E. coli K-12,
// 4.6 Mb and 9,000 features. Targets: reading under 80 ms, writing under
// 100 ms, peak memory while reading under 3 times the packed sequence plus
// the annotation records. ORRELIN_BENCH_GENBANK names another GenBank file;
// without it the corpus genome is gunzipped once into a temporary file, and
// the benchmarks are left out when it is absent.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/corpus_path.h"
#include "io/genbank_reader.h"
#include "io/genbank_writer.h"
#include "bench/support/gunzipped_file.h"
#include "tests/support/temp_file.h"

namespace {

const char* const GENOME = "genomes/pgv_NC_000913.3_Ecoli_K12_MG1655.gbk.gz";

// The GenBank file to read, or the empty text when there is none.
const std::string& genome_path()
{
    static const std::string path = [] {
        const char* given = std::getenv("ORRELIN_BENCH_GENBANK");
        return given ? std::string(given) : gunzipped_corpus_file(GENOME);
    }();
    return path;
}

void read_genome(GenomeRecord& rec)
{
    FilePosition pos = 0;
    loadGBK(rec, genome_path(), pos);
}

// What the record holds that the reader is asked to keep: the packed bases
// and the annotations with their texts and pieces.
double record_bytes(const GenomeRecord& rec)
{
    double bytes = double(rec.seq.groups) * 3;
    for (const GeneAnnotation& a : rec.annotations) {
        bytes += sizeof(GeneAnnotation) + 2 * sizeof(void*);
        bytes += double(a.info.capacity() * sizeof(std::string));
        for (const std::string& text : a.info)
            if (text.capacity() > 15)
                bytes += double(text.capacity() + 1);
        bytes += double(a.segments.size() * (sizeof(Segment) + 2 * sizeof(void*)));
        if (a.color)
            bytes += 4 * sizeof(float);
    }
    return bytes;
}

long status_kilobytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, std::char_traits<char>::length(field), field) == 0)
            return std::atol(line.c_str() + std::char_traits<char>::length(field));
    return -1;
}

// Reads the genome in a child process of its own, so that nothing the
// benchmarks allocated before counts, and reports the growth of its peak
// resident memory and the size of the record it read, in bytes.
bool measure_peak(double& peak, double& record)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        // Memory the parent freed must not serve the reader without
        // showing in the resident size: hand it back first.
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        const long before = status_kilobytes("VmRSS:");
        GenomeRecord rec;
        read_genome(rec);
        const double figures[2] = {double(status_kilobytes("VmHWM:") - before) * 1024, record_bytes(rec)};
        const bool written = write(fds[1], figures, sizeof figures) == ssize_t(sizeof figures);
        _exit(written ? 0 : 1);
    }
    close(fds[1]);
    double figures[2] = {0, 0};
    const bool read_back = read(fds[0], figures, sizeof figures) == ssize_t(sizeof figures);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    peak = figures[0];
    record = figures[1];
    return read_back && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_ReadGenbankPeakMemory(benchmark::State& state)
{
    double peak = 0, record = 0;
    for (auto _ : state)
        if (!measure_peak(peak, record))
            state.SkipWithError("the measuring process failed");
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["record_MB"] = record / 1e6;
    state.counters["peak_per_record"] = record > 0 ? peak / record : 0;
    state.SetLabel("target: peak_per_record < 3");
}

void BM_ReadGenbank(benchmark::State& state)
{
    for (auto _ : state) {
        GenomeRecord rec;
        read_genome(rec);
        benchmark::DoNotOptimize(rec.seq.data);
    }
    state.SetLabel("target: < 80 ms");
}

void BM_WriteGenbank(benchmark::State& state)
{
    GenomeRecord rec;
    read_genome(rec);
    const TempFile output("");
    const std::list<int> types = {CDS, GENE, PSEUDO_GENE, RNA, TRNA, MISC, PCR_PRIMER, USER};
    for (auto _ : state) {
        std::ofstream out(output.path(), std::ios::binary | std::ios::trunc);
        write_genbank(rec, out, types);
    }
    state.SetLabel("target: < 100 ms");
}

const bool registered = [] {
    if (genome_path().empty()) {
        std::fprintf(stderr, "GenBank benchmarks left out: %s is absent\n", corpus_file(GENOME).c_str());
        return false;
    }
    benchmark::RegisterBenchmark("BM_ReadGenbankPeakMemory", BM_ReadGenbankPeakMemory)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ReadGenbank", BM_ReadGenbank)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_WriteGenbank", BM_WriteGenbank)->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
