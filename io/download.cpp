#include "io/download.h"

#include <ncbi.h>
#include <asn.h>
#include <objall.h>
#include <objsset.h>
#include <pmfapi.h>

#include <cstdio>

#include "io/ncbi_network.h"
#include "io/ncbi_owners.h"
#include "io/saved_file.h"
#include "io/seq_entry_import.h"
#include "io/verified_tls.h"
#include "model/seq_id.h"

namespace {

struct DownloadTexts {
    const char* nothing_came;
    const char* unknown_failure;
    // Around the reason when a server could not be verified.
    const char* unverified_before;
    const char* unverified_after;
};

const DownloadTexts LOADING = {
    "Error downloading (sep was NULL). Please download directly from NCBI",
    ":loadNetASN: Unknown error occured parsing ASN data",
    "Error downloading (",
    "). Please download directly from NCBI",
};
const DownloadTexts SAVING = {
    "Error downloading: sep was NULL",
    "Unknown error occured parsing ASN data",
    "Error downloading: ",
    "",
};

const char* const SAVE_FAILURE = "Unable to save file to disk. Please check file name.";

SeqIdChain gi_seqid(int gi)
{
    SeqIdChain id(ValNodeNew(nullptr));
    id.get()->choice = SEQID_GI;
    id.get()->data.intvalue = gi;
    return id;
}

// Fetches and imports the record; the entry is handed back for saving.
SeqEntryOwner download(GenomeRecord& record, int gi, const DownloadTexts& texts)
{
    forget_unverified_server();
    SeqEntryOwner entry(PubSeqSynchronousQuery(gi, 0, 0));
    if (!entry && !unverified_server().empty())
        throw unverified_server_message(texts.unverified_before, texts.unverified_after);
    if (!entry)
        throw texts.nothing_came;
    try {
        loadASN(record, entry.get(), gi_seqid(gi).get());
    } catch (const char*) {
        throw;
    } catch (...) {
        throw texts.unknown_failure;
    }
    return entry;
}

// The toolkit's close reports no failed write: its buffer and the file's
// are flushed and checked here, before it.
void save_entry(SeqEntryPtr entry, const std::string& path)
{
    SavedFile saved(path, SAVE_FAILURE);
    AsnIoOwner out(AsnIoOpen(const_cast<char*>(saved.path().c_str()), const_cast<char*>("w")));
    if (!out || !SeqEntryAsnWrite(entry, out.get(), nullptr))
        throw SAVE_FAILURE;
    AsnIoFlush(out.get());
    if (out->io_failure || std::fflush(out->fp) != 0 || std::ferror(out->fp))
        throw SAVE_FAILURE;
    out.reset();
    saved.commit(SAVE_FAILURE);
}

} // namespace

int loadNetASN(GenomeRecord& record, const int& gi)
{
    init_ncbi_network();
    if (!SeqEntryLoad())
        throw "loadNetASN: SeqEntryLoad failed";
    const NetFetchSession fetching;
    download(record, gi, LOADING);
    return 1;
}

int loadNetASN(GenomeRecord& record, const int& gi, const std::string& path)
{
    init_ncbi_network();
    if (!SeqEntryLoad())
        throw "loadNetASN: SeqEntryLoad failed";
    const NetFetchSession fetching;
    const SeqEntryOwner entry = download(record, gi, SAVING);
    save_entry(entry.get(), path);
    return 1;
}
