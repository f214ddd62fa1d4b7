#ifndef ORRELIN_BENCH_CORPUS_GENOME_H
#define ORRELIN_BENCH_CORPUS_GENOME_H

// Real genomes of the shared corpus for the benchmarks, each read once per
// run. The corpus sits beside the project; without it a genome's bases are
// empty and its benchmarks skip.

#include "genbank_origin.h"

// Escherichia coli K-12 MG1655, 4.6 Mb, circular.
const OriginGenome& ecoli_k12();

#endif
