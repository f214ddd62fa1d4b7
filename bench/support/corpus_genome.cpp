/*
 * Reads the origin of E. coli K-12 from the corpus once, on first call.
 */
#include "corpus_genome.h"

const OriginGenome& ecoli_k12()
{
    static const OriginGenome genome = read_origin(
        std::string(ORRELIN_CORPUS_DIR) + "/genomes/pgv_NC_000913.3_Ecoli_K12_MG1655.gbk.gz");
    return genome;
}
