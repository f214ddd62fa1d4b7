/*
 * Builds a random genome text of GENOME bases once, from a fixed seed, so every run times the same
 * bases.
 */
#include "bench/support/random_genome.h"

#include <random>

const std::string& genome_text()
{
    static const std::string text = [] {
        std::mt19937 rng(1);
        std::string t(GENOME, 'A');
        for (char& c : t)
            c = "ACGT"[rng() & 3];
        return t;
    }();
    return text;
}
