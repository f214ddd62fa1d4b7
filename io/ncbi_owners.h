#ifndef ORRELIN_IO_NCBI_OWNERS_H
#define ORRELIN_IO_NCBI_OWNERS_H

// Owners of the NCBI toolkit objects the readers make, so that every way out
// of a reader, a thrown message included, frees them. The toolkit's types
// are named by their struct names; only the .cpp files that call the
// toolkit include its headers.

#include <memory>

struct valnode;
struct seqport;
struct asnio;
struct struct_Entrez2_request;
struct struct_Entrez2_boolean_reply;
struct struct_Entrez2_docsum_list;

struct SeqEntryFreer {
    void operator()(valnode* entry) const;
};
struct SeqPortFreer {
    void operator()(seqport* port) const;
};
struct AsnIoCloser {
    void operator()(asnio* stream) const;
};
struct Entrez2RequestFreer {
    void operator()(struct_Entrez2_request* request) const;
};
struct Entrez2BooleanReplyFreer {
    void operator()(struct_Entrez2_boolean_reply* reply) const;
};
struct Entrez2DocsumListFreer {
    void operator()(struct_Entrez2_docsum_list* list) const;
};
// Toolkit memory handed out by MemNew and its kin.
struct ToolkitMemFreer {
    void operator()(void* block) const;
};

typedef std::unique_ptr<valnode, SeqEntryFreer> SeqEntryOwner;
typedef std::unique_ptr<seqport, SeqPortFreer> SeqPortOwner;
typedef std::unique_ptr<asnio, AsnIoCloser> AsnIoOwner;
typedef std::unique_ptr<struct_Entrez2_request, Entrez2RequestFreer> Entrez2RequestOwner;
typedef std::unique_ptr<struct_Entrez2_boolean_reply, Entrez2BooleanReplyFreer>
    Entrez2BooleanReplyOwner;
typedef std::unique_ptr<struct_Entrez2_docsum_list, Entrez2DocsumListFreer> Entrez2DocsumListOwner;

#endif
