#ifndef ORRELIN_BENCH_ECOLI_GENOME_H
#define ORRELIN_BENCH_ECOLI_GENOME_H

// E. coli K-12 MG1655 (4.6 Mb, circular) from the shared corpus, with one
// annotation per feature, read once; null when the corpus is absent, and
// the benchmarks that need it skip.

#include "annotation.h"

const GenomeRecord* ecoli_k12();

#endif
