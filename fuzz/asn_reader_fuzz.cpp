// The ASN.1 reader and the Seq-entry import on files of Seq-entries built
// from the fuzzer's bytes. The toolkit's own ASN.1 parser breaks on
// malformed input in many places of its own, so the bytes do not go to it
// raw: they choose the content of well-formed entries (sequences of every
// representation, features of every kind on locations of every shape and
// open end, coding regions of every frame with their code breaks,
// proteins, taxonomy), which the toolkit writes one to three to a file, or
// as the members of one set, in text or binary form, and the program reads
// back as the genome view does.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "io/asn_reader.h"
#include "io/load_dispatch.h"
#include "model/ncbi_toolkit.h"
#include "seq_entry_text.h"

// The toolkit leaks inside its ASN.1 reader and its indexes; the program
// cannot reach those, and the toolkit's objects it holds stay reachable
// through the toolkit's object manager, so its libraries are left out of
// the leak check.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libncbi.so\n"
           "leak:libncbiobj.so\n";
}

namespace {

// NCBI's services at a closed port: far pieces are looked for and not found.
void stay_offline()
{
    setenv("CONN_LOCAL_ENABLE", "1", 1);
    setenv("CONN_LBSMD_DISABLE", "1", 1);
    setenv("CONN_DISPD_DISABLE", "1", 1);
    setenv("CONN_MAX_TRY", "1", 1);
    setenv("SEQFETCH_CONN_LOCAL_SERVER_0", "STANDALONE 127.0.0.1:1", 1);
}

// Longer runs of records than this mean the reader does not move on.
const int MOST_RECORDS = 100;

// A record refused after the reader passed it leaves the others to read;
// one it did not pass ends the file.
void read_records(const std::string& path)
{
    const FileLoad load;
    FilePosition position = 0;
    for (int records = 0; records < MOST_RECORDS; ++records) {
        GenomeRecord record;
        const FilePosition before = position;
        try {
            if (loadASN(record, path, position) == 0)
                return;
        } catch (const char*) {
            if (position == before)
                return;
        }
    }
    __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = (init_ncbi_toolkit(), stay_offline(), true);
    (void)ready;
    char path[] = "/tmp/orrelin-asn-fuzz-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        return 0;
    close(fd);
    FuzzBytes bytes(data, size);
    if (write_seq_entries(bytes, path))
        read_records(path);
    std::remove(path);
    return 0;
}
