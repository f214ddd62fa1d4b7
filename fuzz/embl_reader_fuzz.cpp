// The EMBL reader on any bytes; every record it reads is written as GenBank
// and must read again as it was, as a user exporting an EMBL genome expects.

#include "io/embl_reader.h"
#include "flat_file_input.h"

namespace {

int read_embl(GenomeRecord& rec, std::stringbuf& file, FilePosition& pos)
{
    return loadEMBL(rec, file, pos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    read_records(data, size, read_embl, expect_read_back);
    return 0;
}
