#ifndef ORRELIN_BENCH_ECOLI_RECORD_H
#define ORRELIN_BENCH_ECOLI_RECORD_H

// Escherichia coli K-12 MG1655 (4.6 Mb, circular) with its annotations, read
// once per run from the shared corpus as the tests read it. The corpus sits
// beside the project; without it this is null and the benchmarks on it skip.

#include "model/annotation.h"

const GenomeRecord* ecoli_k12();

#endif
