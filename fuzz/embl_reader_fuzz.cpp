// The EMBL reader on any bytes.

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
    read_records(data, size, read_embl, [](const GenomeRecord&) {});
    return 0;
}
