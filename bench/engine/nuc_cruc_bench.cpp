#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <string>

#include "engine/nuc_cruc.h"

// Every heap allocation of the program is counted, so each benchmark can
// report how many its calls made.
namespace {
std::atomic<unsigned long> allocations(0);
}

__attribute__((noinline)) void* operator new(std::size_t n)
{
    ++allocations;
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}

__attribute__((noinline)) void operator delete(void* p) noexcept
{
    std::free(p);
}

__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

std::string random_oligo(size_t n)
{
    std::mt19937 rng{unsigned(n)};
    std::string s(n, 'A');
    for (char& c : s)
        c = "ACGT"[rng() & 3];
    return s;
}

NucCode code_of(char c)
{
    return NucCode(std::string("ACGT").find(c));
}

template <class Call>
void run_counting(benchmark::State& state, Call call)
{
    const unsigned long before = allocations.load();
    for (auto _ : state)
        benchmark::DoNotOptimize(call());
    state.counters["allocs_per_call"] =
        double(allocations.load() - before) / double(state.iterations());
}

} // namespace

// One genome window against the oligo: the oligo on the reference ring and
// the window on the target ring. A window that holds the oligo's perfect
// complement is summed whole (the worst case); an unrelated window, as almost
// every window of a search is, stops once the stretch is found too short.
static void window_test(benchmark::State& state, bool matching)
{
    NucCruc engine(NN_UNIFIED);
    const std::string oligo = random_oligo(size_t(state.range(0)));
    const std::string window = random_oligo(size_t(state.range(0)) + 1);
    for (size_t i = 0; i < oligo.size(); ++i) {
        engine.reference_buffer.push_back(code_of(oligo[i]));
        const NucCode facing = matching ? NucCode(NUC_T - code_of(oligo[i])) : code_of(window[i]);
        engine.target_buffer.push_back(facing);
    }
    state.counters["tm"] = engine.Tm_reference();
    run_counting(state, [&engine] { return engine.Tm_reference(); });
}

static void BM_TmReferenceMatching(benchmark::State& state)
{
    window_test(state, true);
}
BENCHMARK(BM_TmReferenceMatching)->Arg(20)->Arg(50)->Arg(100);

static void BM_TmReferenceUnrelated(benchmark::State& state)
{
    window_test(state, false);
}
BENCHMARK(BM_TmReferenceUnrelated)->Arg(20)->Arg(50)->Arg(100);

// The self-dimer scan of one candidate primer.
static void BM_TmShiftSelfDimer(benchmark::State& state)
{
    NucCruc engine(NN_UNIFIED);
    for (char c : random_oligo(size_t(state.range(0))))
        engine.duplex_buffer.emplace_back(code_of(c), NucCode(NUC_T - code_of(c)));
    run_counting(state, [&engine] { return engine.Tm_shift(0); });
}
BENCHMARK(BM_TmShiftSelfDimer)->Arg(20)->Arg(50);
