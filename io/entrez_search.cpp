#include "io/entrez_search.h"

#include <cstdlib>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

#include <ncbi.h>
#include <asn.h>
#include <ent2api.h>
#include <objent2.h>
#include <objloc.h>
#include <urlquery.h>

#include "io/ncbi_exchange.h"
#include "io/ncbi_network.h"
#include "io/ncbi_owners.h"
#include "model/seq_id.h"

namespace {

// The toolkit's Entrez2 client's service, which the program does not change.
const char* const ENTREZ_SERVICE = "Entrez2s";

void prepare_entrez()
{
    init_ncbi_network();
    static std::once_flag once;
    std::call_once(once, [] { objent2AsnLoad(); });
}

// Leading blanks, an optional sign, then the digits; text that does not
// start with a number, or names one no GI can be, gives 0.
int32_t leading_number(const std::string& text)
{
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return 0;
    return int32_t(value);
}

const char* database(int32_t key)
{
    return key == SEARCH_ORGANISM ? "Genome" : "Nucleotide";
}

Entrez2RequestOwner boolean_request(const std::string& text, int32_t key)
{
    Entrez2RequestOwner request(EntrezCreateBooleanRequest(
        TRUE, FALSE, database(key), key == SEARCH_TEXT ? text.c_str() : nullptr, 0, 0, nullptr, 0, 0));
    if (request && (key == SEARCH_ACCESSION || key == SEARCH_ORGANISM)) {
        EntrezAddToBooleanRequest(request.get(), nullptr, 0, key == SEARCH_ACCESSION ? "ACCN" : "ORGN",
                                  text.c_str(), nullptr, 0, 0, nullptr, nullptr, TRUE, TRUE);
    }
    return request;
}

Entrez2RequestOwner summary_request(const std::list<int32_t>& ids, int32_t key)
{
    const std::vector<Int4> uids(ids.begin(), ids.end());
    return Entrez2RequestOwner(
        EntrezCreateDocSumRequest(database(key), 0, Int4(uids.size()), uids.data(), nullptr));
}

// The service's reply; a service that cannot be reached, does not answer
// in time or sends a reply that cannot be read is a failure, never an
// empty answer. The connection is made for the request's database, as the
// toolkit's own client does.
Entrez2ReplyPtr ask(Entrez2Request& request, int32_t key)
{
    NcbiExchange exchange(ENTREZ_SERVICE, std::string(), std::string("DB=") + database(key));
    AsnIoConnPtr out = QUERY_AsnIoConnOpen("wb", exchange.connection());
    Entrez2RequestAsnWrite(&request, out->aip, nullptr);
    AsnIoFlush(out->aip);
    QUERY_AsnIoConnClose(out);
    if (!exchange.await_reply())
        throw NcbiExchange::broken_reply();
    AsnIoConnPtr in = QUERY_AsnIoConnOpen("rb", exchange.connection());
    const Entrez2ReplyPtr reply = Entrez2ReplyAsnRead(in->aip, nullptr);
    QUERY_AsnIoConnClose(in);
    if (!reply)
        throw NcbiExchange::broken_reply();
    return reply;
}

// The reply of the service, or null for no request; the request is freed
// whatever happens.
Entrez2ReplyPtr send(Entrez2RequestOwner request, int32_t key)
{
    if (!request)
        return nullptr;
    try {
        return ask(*request, key);
    } catch (const NcbiFailure& failure) {
        throw ncbi_failure_message("Error searching NCBI: ", failure, "");
    }
}

// Extracting frees the reply.
Entrez2BooleanReplyOwner boolean_reply(Entrez2ReplyPtr reply)
{
    return Entrez2BooleanReplyOwner(reply ? EntrezExtractBooleanReply(reply) : nullptr);
}

Entrez2DocsumListOwner summary_list(Entrez2ReplyPtr reply)
{
    return Entrez2DocsumListOwner(reply ? EntrezExtractDocsumReply(reply) : nullptr);
}

// The identifiers of the reply's list, no more than its bytes hold.
void append_uids(std::list<int32_t>& ids, const Entrez2BooleanReply& reply)
{
    const Entrez2IdList* list = reply.uids;
    if (reply.count <= 0 || !list || list->num <= 0 || !list->uids)
        return;
    const std::unique_ptr<void, ToolkitMemFreer> bytes(BSMerge(list->uids, nullptr));
    if (!bytes)
        return;
    const Int4 held = BSLen(list->uids) / Int4(sizeof(Int4));
    const Int4* uids = static_cast<const Int4*>(bytes.get());
    for (Int4 i = 0; i < list->num && i < held; ++i)
        ids.push_back(uids[i]);
}

DownloadResult summary_result(const Entrez2Docsum& summary, int32_t key)
{
    DownloadResult result = {summary.uid, std::string()};
    for (const Entrez2DocsumData* item = summary.docsum_data; item; item = item->next) {
        if (!item->field_name || !item->field_value)
            continue;
        if (StringICmp(item->field_name, "Title") == 0) {
            result.title = item->field_value;
        } else if (key == SEARCH_ORGANISM && StringICmp(item->field_name, "Extra") == 0) {
            const SeqIdChain chain = SeqIdChain::parse(item->field_value);
            for (const valnode* id = chain.get(); id; id = id->next) {
                if (id->choice == SEQID_GI) {
                    result.gi = int32_t(id->data.intvalue);
                    break;
                }
            }
        }
    }
    return result;
}

} // namespace

std::list<int32_t> EntrezQuery(const std::string& text, const int32_t& key)
{
    if (key == SEARCH_GI)
        return std::list<int32_t>(1, leading_number(text));
    std::list<int32_t> ids;
    if (key < SEARCH_ACCESSION || key > SEARCH_TEXT)
        return ids;
    prepare_entrez();
    const Entrez2BooleanReplyOwner reply = boolean_reply(send(boolean_request(text, key), key));
    if (reply)
        append_uids(ids, *reply);
    return ids;
}

std::list<DownloadResult> EntrezSearch(const std::string& text, const int32_t& key)
{
    const std::list<int32_t> found = EntrezQuery(text, key);
    prepare_entrez();
    std::list<DownloadResult> results;
    const Entrez2DocsumListOwner summaries = summary_list(send(summary_request(found, key), key));
    if (!summaries)
        return results;
    for (const Entrez2Docsum* summary = summaries->list; summary; summary = summary->next)
        results.push_back(summary_result(*summary, key));
    return results;
}
