/*
 * Reads the corpus E. coli file once, on first call, and returns its first record, or null when
 * none was read.
 */
#include "bench/support/ecoli_record.h"

#include "tests/support/corpus_genome.h"
#include "tests/support/corpus_path.h"

const GenomeRecord* ecoli_k12()
{
    static const std::list<GenomeRecord> records =
        read_corpus_genomes(corpus_file("genomes/pgv_NC_000913.3_Ecoli_K12_MG1655.gbk.gz"));
    return records.empty() ? nullptr : &records.front();
}
