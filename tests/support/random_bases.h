#ifndef ORRELIN_TESTS_RANDOM_BASES_H
#define ORRELIN_TESTS_RANDOM_BASES_H

// Random sequence texts for the tests that check a fast path against a
// plain reference.

#include <cstring>
#include <random>
#include <string>

inline std::string random_bases(std::mt19937& rng, size_t n, const char* alphabet = "ACGTN-acgt")
{
    const size_t k = std::strlen(alphabet);
    std::string s(n, 'A');
    for (char& c : s)
        c = alphabet[rng() % k];
    return s;
}

#endif
