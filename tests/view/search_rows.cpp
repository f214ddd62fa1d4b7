/*
 * Builds the bases for the search tests: seeded random A, C, G and T, sites written over them with
 * wrap-around, reverse complements made through DNA3Seq, and a row's organism and identifier.
 */
#include "search_rows.h"

#include <random>

#include "tests/support/random_bases.h"

const char* const PRIMER_27F = "AGAGTTTGATCCTGGCTCAG";
const char* const PRIMER_1492R = "GGTTACCTTGTTACGACTT";

std::string plain_bases(uint32_t length, unsigned seed)
{
    std::mt19937 rng(seed);
    return random_bases(rng, length, "ACGT");
}

std::string plant(std::string bases, uint32_t at, const std::string& site)
{
    // Indexing modulo the length carries a site past the end back to base 0. For example, 4 bases
    // at 998 of 1000 land on 998, 999, 0 and 1.
    for (size_t i = 0; i < site.size(); ++i)
        bases[(at + i) % bases.size()] = site[i];
    return bases;
}

std::string reverse_complement(const std::string& bases)
{
    return DNA3Seq(bases).reverse_complement().to_string();
}

void name_row(Genome& row, const std::string& organism, const std::string& id)
{
    row.m_record.taxa[TAXON_ORGANISM] = organism;
    row.m_record.ids = SeqIdChain::parse(id);
}
