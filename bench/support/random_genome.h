#ifndef ORRELIN_BENCH_RANDOM_GENOME_H
#define ORRELIN_BENCH_RANDOM_GENOME_H

// A bacterium-sized genome of random A, C, G and T, the same on every run.

#include <string>

const unsigned GENOME = 12000000;

const std::string& genome_text();

#endif
