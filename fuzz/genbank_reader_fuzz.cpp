// The GenBank reader on any bytes; every record it reads is written back
// and must read again, since the program's own output always reads back.

#include <cstdio>
#include <cstdlib>

#include "flat_file_input.h"
#include "io/genbank_reader.h"
#include "io/genbank_writer.h"

namespace {

int read_genbank(GenomeRecord& rec, std::stringbuf& file, FilePosition& pos)
{
    return loadGBK(rec, file, pos);
}

void write_and_read_back(const GenomeRecord& rec)
{
    std::ostringstream out;
    write_genbank(rec, out, {CDS, GENE, PSEUDO_GENE, RNA, TRNA, MISC, PCR_PRIMER, USER, INTERGENIC});
    GenomeRecord back;
    FilePosition pos = 0;
    std::stringbuf file(out.str());
    try {
        read_genbank(back, file, pos);
    } catch (const char* message) {
        std::fprintf(stderr, "written record does not read back: %s\n", message);
        std::abort();
    }
    if (back.seq.len != rec.seq.len) {
        std::fprintf(stderr, "written record reads back with another length\n");
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    read_records(data, size, read_genbank, write_and_read_back);
    return 0;
}
