// The PTT reader on any bytes. A table it reads is written back and must
// read again to the same rows, since the program reads its own tables.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "model/ncbi_toolkit.h"
#include "io/ptt_table.h"

namespace {

// Write-back needs a sequence reaching every start; past this the input
// only exercises the reader.
const uint32_t LONGEST_SEQUENCE = 100000;

// The columns a table keeps, one text per row, in a stable order. A GI of 0
// is written as no GI, and the type follows from the columns on reading:
// neither is compared.
std::vector<std::string> rows_of(const GenomeRecord& record)
{
    std::vector<std::string> rows;
    for (const GeneAnnotation& a : record.annotations) {
        std::ostringstream row;
        row << a.gene_start << ' ' << a.gene_stop << ' ' << a.strand;
        for (int slot : {INFO_GENE, INFO_LOCUS_TAG, INFO_COG_CODE, INFO_COG_ID, INFO_PRODUCT})
            row << '|' << a.info[slot];
        rows.push_back(row.str());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void fail(const char* what, const char* message)
{
    std::fprintf(stderr, "%s%s\n", what, message);
    std::abort();
}

void write_and_read_back(GenomeRecord& record)
{
    uint32_t last_start = 0;
    for (const GeneAnnotation& a : record.annotations)
        last_start = std::max(last_start, a.gene_start);
    if (last_start >= LONGEST_SEQUENCE)
        return;
    record.seq = DNA3Seq(last_start + 1, BASE_N);
    std::stringstream table;
    write_ptt(record, table, {CDS, GENE, PSEUDO_GENE, RNA, TRNA, MISC, PCR_PRIMER, USER, INTERGENIC});
    GenomeRecord back;
    try {
        load_ptt(back, table);
    } catch (const char* message) {
        fail("written table does not read back: ", message);
    }
    if (rows_of(back) != rows_of(record))
        fail("written table reads back to other rows", "");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = (init_ncbi_toolkit(), true);
    (void)ready;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    GenomeRecord record;
    try {
        load_ptt(record, in);
    } catch (const char*) {
        return 0;
    }
    write_and_read_back(record);
    return 0;
}
