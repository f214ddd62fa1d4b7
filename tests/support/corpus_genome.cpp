#include "tests/support/corpus_genome.h"

#include <cstdint>
#include <sstream>

#include "tests/support/corpus_path.h"
#include "io/genbank_reader.h"

namespace {

void cut_short(GenomeRecord& rec, uint32_t length)
{
    rec.seq = DNA3Seq(rec.seq.to_string().substr(0, length));
    // The spaces between annotations are laid out anew for the shorter
    // record; what ran past its end, or through the origin of the whole
    // genome, has no place in it.
    rec.annotations.remove_if([length](const GeneAnnotation& a) {
        return a.type == INTERGENIC || a.wraps() || a.gene_stop >= length;
    });
    rec.compute_gene_depth(1);
}

} // namespace

std::list<GenomeRecord> read_corpus_genomes(const std::string& path, size_t limit)
{
    std::list<GenomeRecord> records;
    std::stringbuf file(unpacked_text(path), std::ios::in);
    FilePosition position = 0;
    size_t room = limit ? limit : SIZE_MAX;
    for (int more = 1; more && room > 0;) {
        records.emplace_back();
        GenomeRecord& rec = records.back();
        more = loadGBK(rec, file, position);
        if (rec.seq.len == 0) {
            records.pop_back();
            break;
        }
        if (rec.seq.len > room)
            cut_short(rec, uint32_t(room));
        room -= rec.seq.len;
    }
    return records;
}

std::list<std::string> corpus_genome_files()
{
    return {corpus_file("genomes/pgv_NC_000913.3_Ecoli_K12_MG1655.gbk.gz"),
            corpus_file("genomes/mgc_NC_004829_Mgallisepticum_Rlow.gbff"),
            corpus_file("genomes/mgc_GCF_001705745.1_Mgallisepticum_K6208B_95contigs.gbff")};
}
