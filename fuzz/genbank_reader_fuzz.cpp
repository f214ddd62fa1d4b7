// The GenBank reader on any bytes; every record it reads is written back
// and must read again as it was, since the program's own output always
// reads back.

#include "flat_file_input.h"
#include "io/genbank_reader.h"

namespace {

int read_genbank(GenomeRecord& rec, std::stringbuf& file, FilePosition& pos)
{
    return loadGBK(rec, file, pos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    read_records(data, size, read_genbank, expect_read_back);
    return 0;
}
