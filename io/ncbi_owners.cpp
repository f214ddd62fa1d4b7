#include "io/ncbi_owners.h"

#include <ncbi.h>
#include <asn.h>
#include <objent2.h>
#include <objmgr.h>
#include <objsset.h>
#include <seqmgr.h>
#include <seqport.h>

void SeqEntryFreer::operator()(valnode* entry) const
{
    // Taken out of the toolkit's indexes all at once, before and after:
    // Bioseq by Bioseq, freeing a set of thousands grows with their square.
    SeqMgrDeleteIndexesInRecord(entry);
    SeqEntryFree(entry);
    ObjMgrDeleteAllInRecord();
}

void SeqPortFreer::operator()(seqport* port) const
{
    SeqPortFree(port);
}

void AsnIoCloser::operator()(asnio* stream) const
{
    AsnIoClose(stream);
}

void Entrez2RequestFreer::operator()(struct_Entrez2_request* request) const
{
    Entrez2RequestFree(request);
}

void Entrez2BooleanReplyFreer::operator()(struct_Entrez2_boolean_reply* reply) const
{
    Entrez2BooleanReplyFree(reply);
}

void Entrez2DocsumListFreer::operator()(struct_Entrez2_docsum_list* list) const
{
    Entrez2DocsumListFree(list);
}

void ToolkitMemFreer::operator()(void* block) const
{
    MemFree(block);
}
