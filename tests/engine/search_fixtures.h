#ifndef ORRELIN_TESTS_ENGINE_SEARCH_FIXTURES_H
#define ORRELIN_TESTS_ENGINE_SEARCH_FIXTURES_H

// Small genome records and oligos for the tests of the oligo searches, and
// random ones for holding their fast paths to the plain ones.

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/annotation.h"
#include "tests/support/random_bases.h"
#include "tests/support/sequence_reference.h"

inline GenomeRecord record_of(const std::string& bases, int circular,
                              const std::vector<std::pair<uint32_t, uint32_t>>& annotations = {})
{
    GenomeRecord rec;
    rec.seq = DNA3Seq(bases);
    rec.circular = circular;
    for (const auto& range : annotations) {
        GeneAnnotation a;
        a.gene_start = range.first;
        a.gene_stop = range.second;
        rec.annotations.push_back(a);
    }
    return rec;
}

// A mutated copy: each base changed with the given chance.
inline std::string mutated(std::mt19937& rng, std::string s, double chance)
{
    std::bernoulli_distribution change(chance);
    for (char& c : s)
        if (change(rng))
            c = "ACGT"[rng() % 4];
    return s;
}

inline void plant(std::string& bases, size_t at, const std::string& copy)
{
    for (size_t k = 0; k < copy.size(); ++k)
        bases[(at + k) % bases.size()] = copy[k];
}

// A random genome with the oligos planted in it in facing pairs, each a
// copy of one oligo followed, a little downstream or overlapping it, by the
// reverse complement of one, some copies mutated, anywhere (also across the
// origin of a circle), and now and then an N or a gap in between; with
// random annotations.
inline GenomeRecord planted_record(std::mt19937& rng, size_t length,
                                   const std::vector<std::string>& oligos, int circular)
{
    std::string bases = random_bases(rng, length, "ACGT");
    for (size_t i = 0; i < length / 150; ++i)
        bases[rng() % length] = "N-"[rng() % 2];
    for (size_t i = 0; i < 2 + length / 150 && !oligos.empty(); ++i) {
        const std::string& left = oligos[rng() % oligos.size()];
        const std::string& right = oligos[rng() % oligos.size()];
        const size_t at = rng() % length;
        plant(bases, at, mutated(rng, left, 0.04));
        plant(bases, at + left.size() + rng() % 120 - 3,
              reference_reverse_complement(mutated(rng, right, 0.04)));
    }
    GenomeRecord rec = record_of(bases, circular);
    for (int i = 0; i < 20; ++i) {
        GeneAnnotation a;
        a.gene_start = uint32_t(rng() % length);
        a.gene_stop = uint32_t((a.gene_start + rng() % 300) % length);
        rec.annotations.push_back(a);
    }
    rec.sort_annotations();
    return rec;
}

inline DNA3Seq random_oligo(std::mt19937& rng, size_t min_length, size_t max_length)
{
    return DNA3Seq(random_bases(rng, min_length + rng() % (max_length - min_length + 1), "ACGT"));
}

#endif
