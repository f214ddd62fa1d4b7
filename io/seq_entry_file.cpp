#include "io/seq_entry_file.h"

#include <algorithm>
#include <fstream>

#include <ncbi.h>
#include <asn.h>
#include <objall.h>
#include <objsset.h>
#include <seqmgr.h>

#include "io/child_trial.h"
#include "model/ascii_text.h"

namespace {

// Longer than parsing any real genome takes.
const unsigned TRIAL_SECONDS = 120;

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

// The toolkit files each Bioseq it reads under its Seq-ids in an index that
// it grows a step at a time; held, it files those of a whole set at once
// when the hold ends.
class BulkIndexing {
public:
    BulkIndexing() { SeqMgrHoldIndexing(TRUE); }
    ~BulkIndexing() { SeqMgrHoldIndexing(FALSE); }
    BulkIndexing(const BulkIndexing&) = delete;
    BulkIndexing& operator=(const BulkIndexing&) = delete;
};

} // namespace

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
    const BulkIndexing indexing;
    SeqEntryOwner entry(SeqEntryAsnRead(aip.get(), nullptr));
    if (entry)
        offset = AsnIoTell(aip.get());
    return entry;
}

TriedEntries TriedEntries::from(const std::string& path, const std::string& mode, std::streamoff offset)
{
    TriedEntries tried;
    tried.path = path;
    // Stamped first, so that a file written during the trial is not taken
    // for the one tried.
    tried.stamp = FileStamp::of(path);
    const ChildTrial trial = trial_in_child(
        [&](const ProgressReport& report) {
            for (std::streamoff at = offset;;) {
                if (!read_seq_entry(path, mode, at))
                    return;
                report(at);
            }
        },
        TRIAL_SECONDS);
    tried.starts.push_back(offset);
    tried.starts.insert(tried.starts.end(), trial.reports.begin(), trial.reports.end());
    tried.survived = trial.survived;
    return tried;
}

bool TriedEntries::knows(const std::string& file, std::streamoff offset) const
{
    // Each entry ends past where it starts, so the starts are in order.
    return file == path && std::binary_search(starts.begin(), starts.end(), int64_t(offset)) &&
           FileStamp::of(file) == stamp;
}

bool TriedEntries::parses_safely(std::streamoff offset) const
{
    // The entry that starts where the last report left off crashed the child.
    return survived || offset != starts.back();
}
