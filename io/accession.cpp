/*
 * Builds and reads the Seq-id chains of flat-file records. Each write function puts a new
 * identifier of one kind at the head of the chain and appends copies of the old identifiers of
 * other kinds, so the result holds that kind once, from this call. The readers walk the chain in
 * order and take the first identifier of a wanted kind, building the printed accession from its
 * TextSeqId.
 */
#include "io/accession.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include <ncbi.h>
#include <objloc.h>
#include <sequtil.h>

#include "io/flat_lines.h"
#include "io/seq_id_name.h"
#include "model/location_text.h"

namespace {

valnode* last_of(valnode* chain)
{
    while (chain->next)
        chain = chain->next;
    return chain;
}

// Appends copies of the identifiers of old that are not of the kind just
// read to fresh, which becomes the chain.
void keep_other_kinds(SeqIdChain& fresh, const SeqIdChain& old, Uint1 kind)
{
    // fresh is never empty here: replace_kind returns before this on a failed parse, and
    // write_accession_GI makes its head itself.
    valnode* tail = last_of(fresh.get());
    for (valnode* id = old.get(); id; id = id->next) {
        if (id->choice == kind)
            continue;
        tail->next = SeqIdDup(id);
        // Walking on from the copy leaves tail on the chain's last node even when the copy brings
        // more than one node.
        tail = last_of(tail);
    }
}

// Parses text, with prefix before a text that does not name its kind, as an
// identifier of the given kind. False when it does not parse while
// identifiers are held; chain is then unchanged.
bool replace_kind(SeqIdChain& chain, const std::string& text, const char* prefix, Uint1 kind)
{
    // A text without '|' gets the prefix, so "U00096" parses as "gb|U00096"; one with '|' keeps
    // the kind it names.
    const bool bare = text.find('|') == std::string::npos;
    SeqIdChain fresh = SeqIdChain::parse(bare ? prefix + text : text);
    // Only a bare text has its kind forced, which is how a Swiss-Prot accession parsed under
    // "emb|" becomes SEQID_SWISSPROT.
    if (fresh && bare)
        fresh.get()->choice = kind;
    // With nothing held, a failed parse still returns true and leaves the chain empty.
    if (chain && !fresh)
        return false;
    if (chain)
        keep_other_kinds(fresh, chain, kind);
    chain = std::move(fresh);
    return true;
}

// Put together here rather than by the toolkit's SeqIdWrite, whose own
// buffer overflows on a long accession.
std::string accession_text(const valnode* id, bool with_version)
{
    const TextSeqId* text = static_cast<const TextSeqId*>(id->data.ptrvalue);
    if (!text)
        return std::string();
    const char* accession = text->accession ? text->accession : text->name;
    std::string written = accession ? accession : "";
    // A version is added only to a real accession: accession U00096 with version 3 gives
    // "U00096.3", a name alone gets none.
    if (with_version && text->accession && text->version > 0)
        written += "." + std::to_string(text->version);
    return written;
}

} // namespace

SeqIdChain write_accession(SeqIdChain chain, const std::string& text)
{
    if (!replace_kind(chain, text, "gb|", SEQID_GENBANK))
        throw line_error(":write_accession: Unable to parse SeqId");
    return chain;
}

SeqIdChain write_accession_GI(SeqIdChain chain, long gi)
{
    SeqIdChain fresh(ValNodeNew(nullptr));
    fresh.get()->choice = SEQID_GI;
    fresh.get()->data.intvalue = gi;
    if (chain)
        keep_other_kinds(fresh, chain, SEQID_GI);
    return fresh;
}

long gi_number(const std::string& text, size_t from)
{
    // A from past the end is clamped, so it reads as no digits.
    const char* p = text.data() + std::min(from, text.size());
    const uint64_t n = read_number(p, text.data() + text.size());
    return n > uint64_t(LONG_MAX) ? LONG_MAX : long(n);
}

SeqIdChain write_accession_EMBL(SeqIdChain chain, const std::string& text)
{
    if (!replace_kind(chain, text, "emb|", SEQID_EMBL))
        throw ":write_accession_EMBL: Unable to parse SeqId";
    return chain;
}

SeqIdChain write_accession_SWISS_PROT(SeqIdChain chain, const std::string& text)
{
    if (!replace_kind(chain, text, "emb|", SEQID_SWISSPROT))
        throw ":write_accession_SWISS_PROT: Unable to parse SeqId";
    return chain;
}

std::string genbank_accession(const SeqIdChain& chain, bool with_version)
{
    for (valnode* id = chain.get(); id; id = id->next)
        if (id->choice == SEQID_GENBANK)
            return accession_text(id, with_version);
    return std::string();
}

std::string first_accession(const SeqIdChain& chain, bool with_version)
{
    static const Uint1 databases[] = {SEQID_GENBANK, SEQID_EMBL, SEQID_DDBJ, SEQID_OTHER,
                                      SEQID_TPG,     SEQID_TPE,  SEQID_TPD};
    for (valnode* id = chain.get(); id; id = id->next) {
        // Other kinds, such as GI or local, are passed over; a listed kind with neither accession
        // nor name lets the walk go on.
        if (std::find(std::begin(databases), std::end(databases), id->choice) == std::end(databases))
            continue;
        const std::string text = accession_text(id, with_version);
        if (!text.empty())
            return text;
    }
    return std::string();
}

std::string entry_accession(const SeqIdChain& chain)
{
    std::string name = first_accession(chain, false);
    // Local names are looked at only when no accession was found; the first local giving a
    // non-empty name ends the loop.
    for (valnode* id = chain.get(); id && name.empty(); id = id->next)
        if (id->choice == SEQID_LOCAL)
            name = record_name(id);
    return name;
}

std::string entry_name(const SeqIdChain& chain)
{
    const std::string name = entry_accession(chain);
    return name.empty() ? "unnamed" : name;
}

long first_gi(const SeqIdChain& chain)
{
    for (valnode* id = chain.get(); id; id = id->next)
        if (id->choice == SEQID_GI)
            return long(id->data.intvalue);
    return 0;
}
