/*
 * Returns E. coli K-12, read once from the first corpus genome file, or null when nothing was
 * read.
 */
#include "ecoli_genome.h"

#include <list>
#include <string>

#include "corpus_genome.h"

const GenomeRecord* ecoli_k12()
{
    static const std::list<GenomeRecord> records =
        read_corpus_genomes(corpus_genome_files(ORRELIN_CORPUS_DIR).front());
    return records.empty() ? nullptr : &records.front();
}
