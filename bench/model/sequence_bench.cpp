/*
 * Times the basic operations of DNA3Seq on the shared random genome text: packing it from text,
 * unpacking it to text, reverse-complementing and G+C content, each reported as bases per second.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/random_genome.h"
#include "model/sequence.h"

namespace {

// Sets every benchmark's rate against GENOME bases per iteration, so the four operations compare
// in the same unit.
void set_bases(benchmark::State& state)
{
    state.SetItemsProcessed(int64_t(state.iterations()) * GENOME);
    state.SetLabel("items = bases");
}

} // namespace

static void BM_PackFromText(benchmark::State& state)
{
    const std::string& text = genome_text();
    for (auto _ : state) {
        DNA3Seq s(text);
        benchmark::DoNotOptimize(s.data);
        // The packed size counts three bytes per group, the same measure the GenBank benchmark
        // uses for the packed sequence.
        state.counters["packed_MB"] = double(s.groups) * 3 / 1e6;
    }
    set_bases(state);
}
BENCHMARK(BM_PackFromText)->Unit(benchmark::kMillisecond);

static void BM_ToString(benchmark::State& state)
{
    const DNA3Seq s(genome_text());
    for (auto _ : state) {
        std::string text = s.to_string();
        benchmark::DoNotOptimize(text.data());
    }
    set_bases(state);
}
BENCHMARK(BM_ToString)->Unit(benchmark::kMillisecond);

static void BM_ReverseComplement(benchmark::State& state)
{
    const DNA3Seq s(genome_text());
    for (auto _ : state) {
        DNA3Seq r = s.reverse_complement();
        benchmark::DoNotOptimize(r.data);
    }
    set_bases(state);
}
BENCHMARK(BM_ReverseComplement)->Unit(benchmark::kMillisecond);

static void BM_GcContent(benchmark::State& state)
{
    const DNA3Seq s(genome_text());
    for (auto _ : state)
        benchmark::DoNotOptimize(s.gc_content());
    set_bases(state);
}
BENCHMARK(BM_GcContent)->Unit(benchmark::kMillisecond);
