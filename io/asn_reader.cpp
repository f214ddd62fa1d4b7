#include "io/asn_reader.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

#include <ncbi.h>
#include <asn.h>
#include <objall.h>
#include <objsset.h>

#include "child_trial.h"
#include "io/entry_records.h"
#include "io/ncbi_owners.h"
#include "model/ascii_text.h"
#include "model/ncbi_toolkit.h"
#include "io/seq_entry_import.h"
#include "model/status_text.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Whether only white space follows the offset. The toolkit reads past its
// buffer when it looks for a value at the end of a text file.
bool only_blanks_from(const std::string& path, std::streamoff offset)
{
    std::ifstream in(path, std::ios::binary);
    in.seekg(offset);
    char c;
    while (in.get(c)) {
        if (!is_space(c))
            return false;
    }
    return true;
}

// A text stream whose next value is not a Seq-entry (another type, or the
// end of the file) holds no further record.
bool next_is_seq_entry(AsnIoPtr aip)
{
    const AsnTypePtr next = AsnReadId(aip, AsnAllModPtr(), nullptr);
    return next && next == AsnTypeFind(nullptr, const_cast<char*>("Seq-entry"));
}

} // namespace

std::string GetAsnFileType(const std::string& path)
{
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        throw "GetAsnFileType:Unable to open file for testing.";
    const std::size_t SAMPLES = 15;
    unsigned char sample[SAMPLES];
    if (std::fread(sample, 1, SAMPLES, file.get()) != SAMPLES)
        throw "GetAsnFileType: Unable to read the required numnber of samples";
    for (unsigned char byte : sample) {
        if (byte >= 128)
            return "rb";
    }
    return "r";
}

namespace {

// Longer than parsing any real genome takes.
const unsigned TRIAL_SECONDS = 120;

// The Seq-entry that starts at the offset, or null when none follows; moves
// the offset past it.
SeqEntryOwner read_seq_entry(const std::string& path, const std::string& mode, std::streamoff& offset)
{
    AsnIoOwner aip(AsnIoOpen(const_cast<char*>(path.c_str()), const_cast<char*>(mode.c_str())));
    if (!aip)
        throw "loadASN: Unable to open input file";
    AsnIoSeek(aip.get(), Int4(offset));
    if (mode == "r" && (only_blanks_from(path, offset) || !next_is_seq_entry(aip.get()))) {
        if (offset != 0)
            return SeqEntryOwner();
        throw "This ASN.1 file does not contain a Seq-entry";
    }
    AsnIoSeek(aip.get(), Int4(offset));
    SeqEntryOwner entry(SeqEntryAsnRead(aip.get(), nullptr));
    if (entry)
        offset = AsnIoTell(aip.get());
    return entry;
}

// The toolkit's ASN.1 parser crashes on some damaged files where it should
// fail; a trial parse in a child process finds those first.
bool parses_safely(const std::string& path, const std::string& mode, std::streamoff offset)
{
    return survives_in_child([&] { read_seq_entry(path, mode, offset); }, TRIAL_SECONDS);
}

} // namespace

int loadASN(GenomeRecord& record, const std::string& path, FilePosition& position)
{
    init_ncbi_toolkit();
    if (!SeqEntryLoad())
        throw "loadASN: SeqEntryLoad failed";
    const std::string mode = GetAsnFileType(path);
    status_text << "Reading (in ASN.1) " << path << status_flush;

    // A file that would crash the parser counts as one that holds no
    // further record, as a truncated one does. The Seq-entry of a set of
    // records is tried and read again for each of its records: nothing is
    // kept between calls, at the cost of one parse of the set a record.
    std::streamoff offset = position;
    if (!parses_safely(path, mode, offset))
        return 0;
    const SeqEntryOwner entry = read_seq_entry(path, mode, offset);
    if (!entry)
        return 0;
    const std::vector<EntryRecord> records = entry_records(entry.get());
    // Only a file that changed between calls has fewer records here than
    // were read.
    const unsigned read = position.records_read;
    if (read >= records.size())
        return 0;
    // The position passes the record before it is imported, so that the
    // records after one the import refuses can still be read.
    position = read + 1 < records.size() ? FilePosition(std::streamoff(position), read + 1) : FilePosition(offset);

    loadASN(record, records[read]);
    status_text << "Finished loading " << path << status_flush;
    return 1;
}
