/*
 * Initializes the NCBI toolkit before the benchmark library, then runs the chosen benchmarks;
 * unknown arguments end the run with status 1.
 */
#include <benchmark/benchmark.h>

#include "model/ncbi_toolkit.h"

int main(int argc, char** argv)
{
    init_ncbi_toolkit();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
