#ifndef ORRELIN_BENCH_VIEW_ECOLI_PAGE_H
#define ORRELIN_BENCH_VIEW_ECOLI_PAGE_H

// A page of five rows, each E. coli K-12 with its annotations, as a user
// comparing strains has it open.

#include <memory>

#include <benchmark/benchmark.h>

#include "view/genome/genome_page.h"

const int ECOLI_ROWS = 5;

// A new page of the five rows; null, with the benchmark skipped, when the
// shared corpus is absent.
std::unique_ptr<GenomePage> ecoli_page(benchmark::State& state);

#endif
