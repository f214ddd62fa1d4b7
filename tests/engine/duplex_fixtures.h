#ifndef ORRELIN_TESTS_ENGINE_DUPLEX_FIXTURES_H
#define ORRELIN_TESTS_ENGINE_DUPLEX_FIXTURES_H

// Duplexes written as letters, for the engine's tests.

#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/nuc_cruc.h"

inline NucCode code_of(char c)
{
    switch (c) {
    case 'A': return NUC_A;
    case 'C': return NUC_C;
    case 'G': return NUC_G;
    case 'T': return NUC_T;
    default: return NUC_GAP;
    }
}

// The complement, base by base, without reversing: the bottom strand's own
// bases read 3' to 5' under the top strand.
inline std::string facing(const std::string& top)
{
    std::string bottom;
    for (char c : top)
        bottom += c == 'A' ? 'T' : c == 'C' ? 'G' : c == 'G' ? 'C' : 'A';
    return bottom;
}

// Pairs of a top strand over the bottom strand's own letters.
inline DuplexBuffer pairs_of(const std::string& top, const std::string& bottom)
{
    DuplexBuffer pairs;
    for (size_t i = 0; i < top.size(); ++i)
        pairs.emplace_back(code_of(top[i]), code_of(bottom[i]));
    return pairs;
}

// Puts the pairs on the rings, starting the rings at a given slot so that
// the duplex may wrap round the end of the ring.
inline void fill_rings(NucCruc& engine, const DuplexBuffer& pairs, int first_slot)
{
    for (RingBuffer* ring : {&engine.reference_buffer, &engine.target_buffer})
        ring->head = ring->tail = first_slot;
    for (const NucPair& p : pairs) {
        engine.reference_buffer.push_back(p.first);
        engine.target_buffer.push_back(p.second);
    }
}

inline std::string random_strand(std::mt19937& rng, size_t n, const char* letters = "ACGT")
{
    std::string s(n, 'A');
    for (char& c : s)
        c = letters[rng() % 4];
    return s;
}

class EngineTest : public testing::Test {
protected:
    NucCruc engine{NN_UNIFIED};
};

#endif
