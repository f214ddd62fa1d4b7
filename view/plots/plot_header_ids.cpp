/*
 * Turns a plot header's identifier into a chain of toolkit sequence ids, and adds a GenBank
 * reading when the toolkit reads it as one local id only.
 */
#include "view/plots/plot_header_ids.h"

#include <vector>

#include <ncbi.h>
#include <objloc.h>
#include <sqnutils.h>

namespace {

const size_t LONGEST_IDENTIFIER = 255;

SeqIdPtr make_seq_id(const std::string& text)
{
    // MakeSeqID gets a NUL-terminated copy in a char buffer rather than the string's own storage.
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    return MakeSeqID(buffer.data());
}

} // namespace

SeqIdChain plot_header_ids(const std::string& identifier)
{
    if (identifier.size() > LONGEST_IDENTIFIER || identifier.find('\0') != std::string::npos)
        throw "Unable to parse SeqId";
    SeqIdChain ids(make_seq_id(identifier));
    if (!ids)
        throw "Unable to parse SeqId";
    SeqIdPtr first = ids.get();
    // Only a single local id gets the fallback, so "U00096" is also tried as "gb|U00096".
    if (first->next == nullptr && first->choice == SEQID_LOCAL)
        first->next = make_seq_id("gb|" + identifier);
    return ids;
}
