#include "io/download.h"

#include <ncbi.h>
#include <asn.h>
#include <objall.h>
#include <objsset.h>
#include <pmfapi.h>

#include <cstdio>
#include <string>

#include "io/ncbi_exchange.h"
#include "io/ncbi_network.h"
#include "io/ncbi_owners.h"
#include "io/saved_file.h"
#include "io/seq_entry_import.h"
#include "model/seq_id.h"

namespace {

// The service the toolkit's PubSeq client fetches records from.
const char* const SEQFETCH_SERVICE = "SeqFetch";

struct DownloadTexts {
    const char* nothing_came;
    const char* unknown_failure;
    // Around the reason when NCBI could not be asked or did not answer.
    const char* failure_before;
    const char* failure_after;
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

// The record SeqFetch sends for the GI, or null when it sends nothing. As
// in the toolkit's own client, no GI below 1 is asked for.
SeqEntryPtr fetch(int gi)
{
    if (gi < 1)
        return nullptr;
    const std::string number = std::to_string(gi);
    NcbiExchange exchange(SEQFETCH_SERVICE, "maxplex=0&extrafeat=0&val=" + number, number);
    if (!exchange.await_reply())
        return nullptr;
    const SeqEntryPtr entry = PubSeqReadReply(exchange.connection(), eIO_Success);
    if (!entry)
        throw NcbiExchange::broken_reply();
    return entry;
}

// Fetches and imports the record; the entry is handed back for saving.
SeqEntryOwner download(GenomeRecord& record, int gi, const DownloadTexts& texts)
{
    SeqEntryOwner entry;
    try {
        entry.reset(fetch(gi));
    } catch (const NcbiFailure& failure) {
        throw ncbi_failure_message(texts.failure_before, failure, texts.failure_after);
    }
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
